// The anchors of two figures, a bare window of the game's size, shown as the game's is:
//   bench_barewindow           times the start-up to its first complete paint;
//   bench_barewindow --blink   repaints two small areas every 150 ms, as a win's flashing lines do, and
//                              prints its CPU in percent of one core, measured as the game's is.
#include "widgets/startupprobe.h"

#include "measures.h"

#include <QApplication>
#include <QEventLoop>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kTickMs = 150;
constexpr int kQuietMs = 3000;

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

// Lets the window's events run for the milliseconds given.
void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// As the driver takes the game's: after a quiet start, the middle one of three windows of 3 s.
double blinkingCpuPercent(BareWindow& window)
{
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &window, [&window] {
        window.lit = !window.lit;
        window.update(QRect(100, 250, 600, 10));
        window.update(QRect(10, 240, 40, 25));
    });
    tick.start(kTickMs);
    runEvents(kQuietMs);
    return bench::cpuPercent(runEvents);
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
        std::printf("%.2f\n", blinkingCpuPercent(window));
        return 0;
    }
    return app.exec();
}
