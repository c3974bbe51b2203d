// The anchors of two figures, a bare window of the game's size, shown as the game's is:
//   bench_barewindow           times the start-up to its first complete paint;
//   bench_barewindow --blink   repaints two small areas every 150 ms, as a win's flashing lines do, and
//                              prints its CPU in percent of one core, measured as the game's is.
#include "widgets/startupprobe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kTickMs = 150;
constexpr int kQuietMs = 3000;
constexpr int kWindowMs = 3000;

class BareWindow : public QWidget {
public:
    bool blinking = false;
    bool lit = false;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // Timing the start-up, it is a plain widget.
        if (!blinking)
            return;
        QPainter painter(this);
        painter.fillRect(event->rect(), lit ? Qt::yellow : Qt::darkBlue);
    }
};

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// As the driver takes the game's: the middle one of three windows of 3 s, after a quiet start.
void measureBlinking(QApplication& app, BareWindow& window)
{
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &window, [&window] {
        window.lit = !window.lit;
        window.update(QRect(100, 250, 600, 10));
        window.update(QRect(10, 240, 40, 25));
    });
    tick.start(kTickMs);
    std::vector<double> percents;
    QElapsedTimer wall;
    double cpu0 = 0;
    QTimer windows;
    QObject::connect(&windows, &QTimer::timeout, &app, [&] {
        if (wall.isValid())
            percents.push_back(100.0 * (cpuSeconds() - cpu0) / (wall.nsecsElapsed() / 1e9));
        if (percents.size() == 3) {
            std::sort(percents.begin(), percents.end());
            std::printf("%.2f\n", percents[1]);
            app.quit();
            return;
        }
        cpu0 = cpuSeconds();
        wall.start();
        windows.start(kWindowMs);
    });
    windows.setSingleShot(true);
    windows.start(kQuietMs);
    app.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.setFixedSize(820, 602);
    const bool blink = argc > 1 && std::strcmp(argv[1], "--blink") == 0;
    window.blinking = blink;
    if (!blink)
        vexo::watchStartup(&window);
    window.move(0, 0);
    window.show();
    if (blink) {
        measureBlinking(app, window);
        return 0;
    }
    return app.exec();
}
