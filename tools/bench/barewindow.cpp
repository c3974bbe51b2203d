// The anchors of two figures, a bare window of the game's size, shown as the game's is:
//   bench_barewindow                    times the start-up to its first complete paint;
//   bench_barewindow --repaint <paints> repaints the areas a log of the game's paints gives, copying them
//       from a picture of its size as a window of pictures does, at the moments it gives, round after round,
//       and prints its CPU and the X server's over one round in percent of one core, measured as the game's
//       is, and how many times a second it woke. The log's first line is the milliseconds it covers; then a
//       line a paint: its moment in milliseconds, then its rectangles, x, y, width and height, all separated
//       by spaces.
#include "widgets/startupprobe.h"

#include "measures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

class BareWindow : public QWidget {
public:
    // Timing the start-up, it is a plain widget; repainting, it shows two pictures of its size in turn.
    void startRepainting()
    {
        for (int p = 0; p < 2; ++p) {
            QImage picture(size(), QImage::Format_RGB32);
            for (int y = 0; y < picture.height(); ++y) {
                auto* pixel = reinterpret_cast<QRgb*>(picture.scanLine(y));
                for (int x = 0; x < picture.width(); ++x)
                    pixel[x] = qRgb((x * 7 + p * 90) & 255, (y * 5) & 255, ((x ^ y) + p * 40) & 255);
            }
            m_pictures[p] = QPixmap::fromImage(picture);
        }
    }
    bool lit = false;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QPixmap& shown = m_pictures[lit];
        if (shown.isNull())
            return;
        QPainter painter(this);
        for (const QRect& rect : event->region())
            painter.drawPixmap(rect, shown, rect);
    }

private:
    QPixmap m_pictures[2];
};

struct Paints {
    struct Paint {
        double atMs = 0;
        QRegion region;
    };
    double roundMs = 0;
    std::vector<Paint> paints;
};

Paints readPaints(const QString& file)
{
    QFile log(file);
    Paints read;
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return read;
    read.roundMs = log.readLine().trimmed().toDouble();
    while (!log.atEnd()) {
        const QList<QByteArray> numbers = log.readLine().simplified().split(' ');
        Paints::Paint paint{numbers[0].toDouble(), {}};
        for (qsizetype n = 1; n + 3 < numbers.size(); n += 4)
            paint.region += QRect(numbers[n].toInt(), numbers[n + 1].toInt(), numbers[n + 2].toInt(),
                                  numbers[n + 3].toInt());
        if (paint.atMs >= 0 && paint.atMs < read.roundMs && !paint.region.isEmpty())
            read.paints.push_back(paint);
    }
    return read;
}

// Lets the window's events run for the milliseconds given.
void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Over one round of the log, as long as the game's window it pairs with, after a moment in which the window's
// first paints are done: the round then sees every paint the game's window saw.
bench::CpuShare repaintingCpu(BareWindow& window, const Paints& log)
{
    // The pictures' first copies to the X server, and the start's last events.
    constexpr int kWarmUpMs = 2000;
    QElapsedTimer clock;
    clock.start();
    QTimer next;
    next.setSingleShot(true);
    next.setTimerType(Qt::PreciseTimer);
    size_t paint = 0;
    double round = 0; // its start on the clock
    const auto waitForPaint = [&] {
        next.start(std::max(0, int(std::lround(round + log.paints[paint].atMs - double(clock.elapsed())))));
    };
    QObject::connect(&next, &QTimer::timeout, &window, [&] {
        window.lit = !window.lit;
        window.update(log.paints[paint].region);
        if (++paint == log.paints.size()) {
            paint = 0;
            round += log.roundMs;
        }
        waitForPaint();
    });
    waitForPaint();
    runEvents(kWarmUpMs);
    return bench::cpuShareOver(int(std::lround(log.roundMs)), runEvents);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindow window;
    window.setFixedSize(820, 602);
    const bool repaint = argc == 3 && std::strcmp(argv[1], "--repaint") == 0;
    Paints log;
    if (repaint) {
        log = readPaints(QString::fromLocal8Bit(argv[2]));
        if (log.paints.empty()) {
            std::fprintf(stderr, "bench_barewindow: no paints to repeat in %s\n", argv[2]);
            return 2;
        }
    }
    if (repaint)
        window.startRepainting();
    else
        vexo::watchStartup(&window);
    window.move(0, 0);
    window.show();
    if (repaint) {
        const bench::CpuShare share = repaintingCpu(window, log);
        std::printf("%.3f %.3f %.1f\n", share.own, share.server, share.wakeups);
        return 0;
    }
    return app.exec();
}
