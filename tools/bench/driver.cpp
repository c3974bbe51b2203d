// The real main window on the real ports, measured: idle CPU, resident memory, the drawing of one
// animation frame, every reel speed's spin against its nominal pauses, one write of the record, and the
// evaluation of every stop combination. Only the settings file (a temporary one), the message boxes (answered
// unseen) and the draw (never three specials, so that no series interrupts the spins) are the bench's own.
#include "app/vexoapp.h"
#include "common/playerrecord.h"
#include "common/reelanimation.h"
#include "common/spinresult.h"
#include "game/spinchain.h"
#include "game/vexo.h"
#include "platform/desktopports.h"
#include "platform/inisettingsstore.h"
#include "platform/sdlsoundport.h"
#include "platform/xrandrdisplaymode.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <random>
#include <vector>

#include <sys/resource.h>

using namespace vexo;

namespace {

constexpr double kIdleCpuBudget = 1.0;    // percent of one core
constexpr double kPeakMemoryBudget = 120; // MB resident
constexpr double kFrameBudgetMs = 2.0;
constexpr double kSpinBudget = 1.10; // of the nominal pauses
constexpr int kSpinsPerSpeed = 5;
constexpr int kSpinsBeforeMemory = 50;
constexpr int kReelSpeeds[] = {1, 2, 4, 8, 10};

qint64 clockNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Pauses as the game's own sleeper does, noting when each one ends; in drawing mode it does not pause
// at all and notes how long the drawing between two pauses took.
class BenchSleeper final : public Sleeper {
public:
    void sleep(int ms) override
    {
        note();
        if (!drawingOnly)
            m_real.sleep(ms);
        lastEnd = clockNs();
    }
    // Without a clock in drawing mode, the pacer hands every pause to sleep().
    qint64 nowNs() override { return drawingOnly ? -1 : m_real.nowNs(); }
    void sleepUntilNs(qint64 deadline) override
    {
        note();
        m_real.sleepUntilNs(deadline);
        lastEnd = clockNs();
    }

    void startSpin()
    {
        pauses = 0;
        lastEnd = -1;
    }

    bool drawingOnly = false;
    int pauses = 0;
    qint64 lastEnd = -1;
    std::vector<qint64> frameNs; // drawing mode only

private:
    void note()
    {
        if (drawingOnly && lastEnd >= 0)
            frameNs.push_back(clockNs() - lastEnd);
        ++pauses;
    }
    ThreadSleeper m_real;
};

// Stops drawn at random, never with three or more specials; any other draw is uniform.
class BenchRng final : public Rng {
public:
    int draw(int n) override
    {
        if (n != kStops)
            return std::uniform_int_distribution<int>(1, std::max(n, 1))(m_random);
        if (m_stops.empty()) {
            std::array<int, kReels> stops{};
            do {
                for (int& s : stops)
                    s = std::uniform_int_distribution<int>(1, kStops)(m_random);
            } while (drawOf(stops).specialcount >= 3);
            m_stops.assign(stops.begin(), stops.end());
        }
        const int stop = m_stops.front();
        m_stops.pop_front();
        return stop;
    }

private:
    std::mt19937_64 m_random{20240611};
    std::deque<int> m_stops;
};

class UnseenMessages final : public vexo::MessageBox {
public:
    // The answer that changes nothing.
    Answer show(const QString&, MessageStyle style, const QString&) override
    {
        return style == MessageStyle::deleteQuestion ? Answer::no : Answer::ok;
    }
    void dismiss() override {}
};

void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

const char* verdict(bool ok)
{
    return ok ? "ok" : "OVER";
}

struct Bench {
    BenchSleeper sleeper;
    VexoApp* game = nullptr;
    int spins = 0;
    int over = 0;

    // Presses bet 1 and returns the milliseconds from the press to the end of the last pause.
    double spin()
    {
        sleeper.startSpin();
        const qint64 pressed = clockNs();
        game->handle([this] { game->spin().play_Click(1); });
        ++spins;
        const double ms = (sleeper.lastEnd - pressed) / 1e6;
        runEvents(60); // what the spin left to paint, and the presentation's first ticks
        return ms;
    }

    void idle()
    {
        // Past the start: the sounds converted and the greeting played out.
        runEvents(5000);
        // The middle one of three windows: work that recurs within a window shows in all three, a passing
        // load on the machine in one.
        std::vector<double> percents;
        for (int window = 0; window < 3; ++window) {
            const double cpu0 = cpuSeconds();
            QElapsedTimer wall;
            wall.start();
            runEvents(3000);
            percents.push_back(100.0 * (cpuSeconds() - cpu0) / (wall.nsecsElapsed() / 1e9));
        }
        const double percent = median(percents);
        const bool ok = percent < kIdleCpuBudget;
        over += !ok;
        std::printf("idle, only the re-show timer running (the middle of three windows of 3 s)\n");
        std::printf("  %-34s %8.2f %%    budget %.2f %% of a core  %s   (%.2f x budget)\n", "CPU", percent,
                    kIdleCpuBudget, verdict(ok), percent / kIdleCpuBudget);
        std::printf("  %-34s %8.1f MB\n", "resident memory", statusMb("VmRSS"));
    }

    void frames()
    {
        sleeper.drawingOnly = true;
        game->machine().setReelSpeed(1);
        for (int i = 0; i < 6; ++i)
            spin();
        sleeper.drawingOnly = false;
        std::vector<qint64>& ns = sleeper.frameNs;
        std::sort(ns.begin(), ns.end());
        double sum = 0;
        for (qint64 x : ns)
            sum += x;
        const double mean = sum / 1e6 / ns.size();
        const bool ok = mean < kFrameBudgetMs;
        over += !ok;
        std::printf("one reel-animation frame drawn (%zu frames of 6 spins, no pause between them)\n",
                    ns.size());
        std::printf("  %-34s %8.3f ms   budget %.2f ms   %s   (%.2f x budget)\n", "mean", mean,
                    kFrameBudgetMs, verdict(ok), mean / kFrameBudgetMs);
        std::printf("  %-34s %8.3f ms   99th percentile %.3f ms, longest %.3f ms\n", "median",
                    ns[ns.size() / 2] / 1e6, ns[ns.size() * 99 / 100] / 1e6, ns.back() / 1e6);
    }

    void spinTimes()
    {
        std::printf("press to last stop against the nominal pauses, median of %d spins per speed\n",
                    kSpinsPerSpeed);
        for (int speed : kReelSpeeds) {
            game->machine().setReelSpeed(static_cast<qint16>(speed));
            const ReelAnimation animation = reelAnimation({0, 0, 0, 0, 0}, speed);
            const double nominal = double(animation.frames.size()) * framePause(speed);
            std::vector<double> ms;
            for (int i = 0; i < kSpinsPerSpeed; ++i) {
                ms.push_back(spin());
                if (sleeper.pauses != int(animation.frames.size()))
                    std::printf("  (speed %d: %d pauses where %zu frames were expected)\n", speed,
                                sleeper.pauses, animation.frames.size());
            }
            const double m = median(ms);
            const bool ok = m <= nominal * kSpinBudget;
            over += !ok;
            std::printf(
                "  speed %-2d %3zu frames x %2d ms %12.1f ms against %6.1f ms   %5.2f x   budget %.2f x   "
                "%s   (longest %.2f x)\n",
                speed, animation.frames.size(), framePause(speed), m, nominal, m / nominal, kSpinBudget,
                verdict(ok), *std::max_element(ms.begin(), ms.end()) / nominal);
        }
    }

    void memoryAfterSpins()
    {
        game->machine().setReelSpeed(1);
        while (spins < kSpinsBeforeMemory)
            spin();
        runEvents(500);
        const double peak = statusMb("VmHWM");
        const bool ok = peak < kPeakMemoryBudget;
        over += !ok;
        std::printf("resident memory after %d spins\n", spins);
        std::printf("  %-34s %8.1f MB\n", "now", statusMb("VmRSS"));
        std::printf("  %-34s %8.1f MB   budget %.0f MB   %s   (%.2f x budget)\n", "peak", peak,
                    kPeakMemoryBudget, verdict(ok), peak / kPeakMemoryBudget);
    }
};

void evaluation()
{
    std::array<int, kReels> stops{};
    qint64 total = 0;
    long long combinations = 0;
    QElapsedTimer clock;
    clock.start();
    for (stops[0] = 1; stops[0] <= kStops; ++stops[0])
        for (stops[1] = 1; stops[1] <= kStops; ++stops[1])
            for (stops[2] = 1; stops[2] <= kStops; ++stops[2])
                for (stops[3] = 1; stops[3] <= kStops; ++stops[3])
                    for (stops[4] = 1; stops[4] <= kStops; ++stops[4]) {
                        total += evaluatePays(drawOf(stops), kPaylines, 1).win;
                        ++combinations;
                    }
    const qint64 ns = clock.nsecsElapsed();
    std::printf("evaluation of every stop combination (draw + pays on 25 lines)\n");
    std::printf("  %-34s %8.1f ms   %.0f ns a spin, %lld combinations paying %lld coins in all\n",
                "all of them", ns / 1e6, double(ns) / combinations, combinations,
                static_cast<long long>(total));
}

// The record is written after every booked change of credit or statistics: what one write costs, on
// a settings file of six players in the bench's folder.
void recordWrites(const QString& folder)
{
    IniSettingsStore store(folder + QStringLiteral("/writes.ini"));
    PlayerRecord record;
    record.bank = 100000;
    record.currentplayer = QStringLiteral("Ann");
    for (int slot = 1; slot <= 6; ++slot)
        recordWrite(store, QString::number(slot), record);
    std::vector<double> us;
    for (int n = 0; n < 200; ++n) {
        record.bank += 7;
        ++record.games;
        const qint64 start = clockNs();
        recordWrite(store, QStringLiteral("1"), record);
        us.push_back((clockNs() - start) / 1e3);
    }
    std::sort(us.begin(), us.end());
    std::printf("one write of the player's record (200 writes)\n");
    std::printf("  %-34s %8.2f ms   90th percentile %.2f ms, longest %.2f ms\n", "median",
                us[us.size() / 2] / 1e3, us[us.size() * 9 / 10] / 1e3, us.back() / 1e3);
}

} // namespace

int main(int argc, char* argv[])
{
    // Each figure as soon as it is measured, even through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QTemporaryDir folder;
    SdlSoundPort sound;
    IniSettingsStore store(folder.filePath(QStringLiteral("zivirudu.ini")));
    XrandrDisplayMode display;
    DesktopLinkOpener link;
    EventYielder yielder;
    BenchRng rng;
    UnseenMessages messages;
    Bench bench;
    const Ports ports{sound, store, display, link, bench.sleeper, yielder, rng, messages};

    // A player with sound on and the credit for every spin of the bench.
    store.write(QStringLiteral("player1"), QStringLiteral("bank"), QStringLiteral("100000000"));
    store.write(QStringLiteral("player1"), QStringLiteral("soundonoff"), QStringLiteral("-1"));
    store.sync();
    VexoApp game(ports);
    Vexo& window = game.window();
    game.start();
    sound.open();
    for (QElapsedTimer waited; !window.windowHandle() || !window.windowHandle()->isExposed();) {
        if (!waited.isValid())
            waited.start();
        if (waited.elapsed() > 10000) {
            std::fprintf(stderr, "bench_driver: the window was never shown\n");
            return 2;
        }
        runEvents(10);
    }
    bench.game = &game;

    bench.idle();
    bench.frames();
    bench.spinTimes();
    bench.memoryAfterSpins();
    recordWrites(folder.path());
    evaluation();
    return bench.over == 0 ? 0 : 1;
}
