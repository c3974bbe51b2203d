#include "startupprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace vexo {

void StartupProbe::watch(QWidget* window)
{
    window->installEventFilter(new StartupProbe(window));
}

bool StartupProbe::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Paint || m_seen)
        return false;
    m_seen = true;
    // The children paint after their window within the same pass, then the pass is flushed: the queued
    // call runs once all of it is done, and the round trip makes sure the server has it.
    QTimer::singleShot(0, this, [] {
        QGuiApplication::sync();
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("painted %lld\n", static_cast<long long>(
                                          std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return false;
}

} // namespace vexo
