#include "startupprobe.h"

#include "firstpaint.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>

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
        // At once: what a normal end would do is no part of the start-up, and would only slow the bench.
        std::_Exit(0);
    });
}

} // namespace vexo
