/*
 * Once FirstPaint reports the window painted, watchStartup syncs with the windowing system, prints
 * the monotonic clock in nanoseconds, flushes it and ends the event loop with status 0.
 */
#include "startupprobe.h"

#include "widgets/firstpaint.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <chrono>
#include <cstdio>

namespace vexo {

void watchStartup(QWidget* window)
{
    FirstPaint::then(window, [] {
        // A round trip: the server has the picture.
        QGuiApplication::sync();
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("painted %lld\n", static_cast<long long>(
                                          std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

} // namespace vexo
