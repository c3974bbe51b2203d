// The real game on the real ports, played as a player plays it: presses on its window at the places of its
// controls, its timers running by themselves, a sound device (SDL's dummy driver, which tools/bench.sh
// selects, stands in for a sound card). Measured: CPU at rest, with the sound device closed, and in the
// seconds after a sound, while it stays open; CPU with a win left on screen, against the bare window
// repainting from a picture the areas the game painted at each tick of it; resident memory, and the private
// memory beside it, after the start and after 300 and 500 spins that include a free-spin series; the game's
// CPU for one reel frame; every reel speed's spin against its nominal pauses; one write of the record and the
// evaluation of every stop combination. The settings file (a temporary one), the message boxes (answered
// unseen) and the draw (seeded, with a series and a win forced at set spins) are the bench's own.
//   bench_driver <bare window program>
#include "app/vexoapp.h"
#include "common/playerrecord.h"
#include "common/reelanimation.h"
#include "common/spinresult.h"
#include "game/vexo.h"
#include "platform/desktopports.h"
#include "platform/inisettingsstore.h"
#include "platform/sdlsoundport.h"
#include "platform/xrandrdisplaymode.h"

#include "measures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPaintEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include <time.h>

using namespace vexo;

namespace {

constexpr double kIdleCpuBudget = 0.15;      // percent of one core
constexpr double kAfterSoundCpuBudget = 0.5; // percent of one core
constexpr double kWinShownBudget = 1.2;      // of the bare window's CPU for the same repaints
constexpr double kStartMemoryBudget = 43;    // MB resident
constexpr double kSpinsMemoryBudget = 52;    // MB resident
constexpr double kFlatMemoryBudget = 0.5;    // MB more after the last spin than after kFlatSpins
constexpr double kFrameCpuBudgetMs = 0.25;
constexpr double kSpinBudget = 1.10; // of the nominal pauses
constexpr int kSpinsPerSpeed = 5;
constexpr int kSpins = 500;
constexpr int kFlatSpins = 300;
constexpr int kFrameSpins = 20;     // the first spins, at speed 1, give the frames
constexpr int kWinSpin = 30;        // leaves a win on screen
constexpr int kSeriesSpin = 100;    // awards a free-spin series
constexpr int kWinPairs = 5;        // of a window of the game's and one of the bare window's
constexpr int kAfterPauseMs = 1000; // the game repaints its window, which the bare one covered
constexpr int kQuietAfterMs = 6000; // the last sound played out and the device closed after it
// Within the quiet the sound device waits through after the last reel stop's sound before it closes.
constexpr int kAfterSoundMs = int(std::chrono::milliseconds(SdlSoundPort::kQuietBeforeClose).count()) * 3 / 4;
static_assert(kQuietAfterMs > 2 * std::chrono::milliseconds(SdlSoundPort::kQuietBeforeClose).count());
constexpr int kStake = kPaylines; // a coin on each of the 25 lines

qint64 clockNs(clockid_t clock = CLOCK_MONOTONIC)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Where a player clicks a control: its middle, from its place in twips on the window.
QPoint middleOf(int left, int top, int width, int height)
{
    return {int(std::lround((left + width / 2.0) / 15)), int(std::lround((top + height / 2.0) / 15))};
}
// The button bar stands 6960 twips down; the first bet face, a coin a line, is on it.
const QPoint kBetFace = middleOf(465, 6960 + 810, 945, 660);
const QPoint kTakeWin = middleOf(9942, 7440, 1575, 735);

// Pauses as the game's own sleeper does, noting when each one ends and, for the paced frames of a reel
// animation, the CPU time the GUI thread spent between two of them.
class BenchSleeper final : public Sleeper {
public:
    void sleep(int ms) override
    {
        ++pauses;
        m_real.sleep(ms);
        lastEnd = clockNs();
        m_frameStart = -1;
    }
    qint64 nowNs() override { return m_real.nowNs(); }
    void sleepUntilNs(qint64 deadline) override
    {
        ++pauses;
        if (takeFrames && m_frameStart >= 0)
            frameCpuNs.push_back(clockNs(CLOCK_THREAD_CPUTIME_ID) - m_frameStart);
        m_real.sleepUntilNs(deadline);
        lastEnd = clockNs();
        m_frameStart = clockNs(CLOCK_THREAD_CPUTIME_ID);
    }

    void startSpin()
    {
        pauses = 0;
        lastEnd = -1;
        m_frameStart = -1;
    }

    bool takeFrames = false;
    int pauses = 0;
    qint64 lastEnd = -1;
    std::vector<qint64> frameCpuNs;

private:
    ThreadSleeper m_real;
    qint64 m_frameStart = -1;
};

// Stops drawn at random from a fixed seed; the stops of the next spins can be set in advance.
class BenchRng final : public Rng {
public:
    int draw(int n) override
    {
        if (n == kStops && !m_set.empty()) {
            const int stop = m_set.front();
            m_set.pop_front();
            return stop;
        }
        return std::uniform_int_distribution<int>(1, std::max(n, 1))(m_random);
    }
    // For the next draws of a press: the payout control draws again while it takes a result back.
    void setStops(const std::array<int, kReels>& stops, int draws = 1)
    {
        m_set.clear();
        for (int i = 0; i < draws; ++i)
            m_set.insert(m_set.end(), stops.begin(), stops.end());
    }
    void clearStops() { m_set.clear(); }

private:
    std::mt19937_64 m_random{20240611};
    std::deque<int> m_set;
};

// The first stops of a seeded sequence whose draw the predicate accepts.
template <typename Accept> std::array<int, kReels> findStops(Accept accept)
{
    std::mt19937_64 random(7);
    std::array<int, kReels> stops{};
    for (;;) {
        for (int& s : stops)
            s = std::uniform_int_distribution<int>(1, kStops)(random);
        const ReelDraw draw = drawOf(stops);
        if (accept(draw, evaluatePays(draw, kPaylines, 1)))
            return stops;
    }
}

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

// A field in kB of a file of /proc/self, in MB: "VmRSS" or "VmHWM" of status, "Private_Dirty" of
// smaps_rollup.
double procMb(const char* file, const char* field)
{
    QFile proc(QStringLiteral("/proc/self/") + QLatin1String(file));
    if (!proc.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : proc.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// The game's memory, in MB. The budgets are set on the resident memory, every page of the process in
// memory: that counts the pages of the files it maps, its libraries (shared with every program that uses
// them) and its own program file, which the system can drop and read again. Its private memory is what
// it wrote itself, its own data, which no file backs and no other process shares (Private_Dirty).
struct Memory {
    double resident = 0;
    double own = 0;

    static Memory now() { return {procMb("status", "VmRSS"), procMb("smaps_rollup", "Private_Dirty")}; }
};

const char* verdict(bool ok)
{
    return ok ? "ok" : "OVER";
}

// The areas of a window painted while the log runs, in the window's coordinates, its children's included, and
// when: the paints of one tick of an animation come within a few milliseconds and make one entry. Each paint
// is noted as it comes and the entries are put together afterwards; still, the log costs the process it
// watches, so it runs apart from any measure.
class PaintLog final : public QObject {
public:
    struct Paint {
        double atMs = 0; // since the log started
        QRegion region;
    };

    explicit PaintLog(const QWidget& window) : m_window(window), m_start(clockNs())
    {
        qApp->installEventFilter(this);
    }
    ~PaintLog() override { qApp->removeEventFilter(this); }

    double ms() const { return (clockNs() - m_start) / 1e6; }
    std::vector<Paint> paints() const
    {
        constexpr double kTickMs = 30;
        std::vector<Paint> paints;
        for (const Painted& painted : m_painted) {
            if (paints.empty() || painted.atMs - paints.back().atMs > kTickMs)
                paints.push_back({painted.atMs, {}});
            paints.back().region += painted.region.translated(painted.offset);
        }
        return paints;
    }

    // The milliseconds the paints were logged over on the first line, then a line for each: when it came, and
    // its rectangles, x, y, width and height; numbers separated by spaces.
    static bool write(const std::vector<Paint>& paints, double ms, const QString& file)
    {
        QFile log(file);
        if (!log.open(QIODevice::WriteOnly | QIODevice::Text))
            return false;
        log.write(QByteArray::number(ms, 'f', 1) + '\n');
        for (const Paint& paint : paints) {
            QByteArray line = QByteArray::number(paint.atMs, 'f', 1);
            for (const QRect& r : paint.region)
                for (int n : {r.x(), r.y(), r.width(), r.height()})
                    line += ' ' + QByteArray::number(n);
            log.write(line + '\n');
        }
        return log.flush();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == &m_window)
            m_painted.push_back(
                {ms(), widget->mapTo(&m_window, QPoint()), static_cast<QPaintEvent*>(event)->region()});
        return false;
    }

private:
    // A widget's paint, and where the widget stands on the window.
    struct Painted {
        double atMs = 0;
        QPoint offset;
        QRegion region;
    };

    const QWidget& m_window;
    const qint64 m_start;
    std::vector<Painted> m_painted;
};

QString percentOrUnknown(double percent)
{
    return percent < 0 ? QStringLiteral("?") : QString::number(percent, 'f', 2);
}

struct Bench {
    BenchSleeper sleeper;
    BenchRng rng;
    UnseenMessages messages;
    SdlSoundPort sound;
    std::unique_ptr<IniSettingsStore> store;
    XrandrDisplayMode display;
    DesktopLinkOpener link;
    EventYielder yielder;
    std::unique_ptr<VexoApp> game;
    QWidget* window = nullptr;
    QWidget* betFace = nullptr;
    int over = 0;

    QString bareProgram;
    QString folder; // the bench's own files

    // The game's CPU with a win on screen, and the bare window's for the same paints, measured in turn.
    struct WinPair {
        bench::CpuShare game;
        bench::CpuShare bare;
    };
    std::vector<WinPair> winPairs;
    size_t winPaints = 0; // logged over one window
    double winPaintsMs = 0;
    qint64 winPixels = 0;

    bool check(double value, double budget)
    {
        const bool ok = value <= budget;
        over += !ok;
        return ok;
    }

    // A game whose player has sound on, the credit for every spin of the bench and the reel speed given.
    bool start(int speed)
    {
        game.reset();
        store->write(QStringLiteral("player1"), QStringLiteral("bank"), QStringLiteral("100000000"));
        store->write(QStringLiteral("player1"), QStringLiteral("soundonoff"), QStringLiteral("-1"));
        store->write(QStringLiteral("player1"), QStringLiteral("reelspeed"), QString::number(speed));
        store->sync();
        const Ports ports{sound, *store, display, link, sleeper, yielder, rng, messages};
        game = std::make_unique<VexoApp>(ports);
        window = &game->window();
        game->start();
        sound.open();
        QElapsedTimer waited;
        waited.start();
        while (!window->windowHandle() || !window->windowHandle()->isExposed()) {
            if (waited.elapsed() > 10000) {
                std::fprintf(stderr, "bench_driver: the window was never shown\n");
                return false;
            }
            runEvents(10);
        }
        betFace = window->childAt(kBetFace);
        return betFace != nullptr;
    }

    void click(QPoint at)
    {
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, at);
    }

    bool barShown() const { return window->childAt(kBetFace) == betFace; }

    // Presses the bet face and returns the milliseconds from the press to the end of the last pause; the
    // spin runs within the press.
    double spin()
    {
        sleeper.startSpin();
        const qint64 pressed = clockNs();
        click(kBetFace);
        const double ms = (sleeper.lastEnd - pressed) / 1e6;
        runEvents(60); // what the spin left to paint, and the presentation's first ticks
        return ms;
    }

    // A series plays its free spins by itself; its total waits for the collect button.
    bool playSeries()
    {
        QElapsedTimer waited;
        waited.start();
        while (!qobject_cast<QAbstractButton*>(window->childAt(kTakeWin))) {
            if (waited.elapsed() > 600000) {
                std::fprintf(stderr, "bench_driver: the series never ended\n");
                return false;
            }
            runEvents(200);
        }
        click(kTakeWin);
        runEvents(200);
        return barShown();
    }

    void idle()
    {
        runEvents(kQuietAfterMs);
        const double percent = bench::cpuShare(runEvents).own;
        const Memory memory = Memory::now();
        std::printf(
            "at rest after the start, sound device closed: nothing played for %d s (process CPU on %s, "
            "middle of three windows of 3 s)\n",
            kQuietAfterMs / 1000, bench::coresNamed().c_str());
        std::printf("  %-34s %8.2f %%    budget %.2f %% of a core   %s\n", "CPU", percent, kIdleCpuBudget,
                    verdict(check(percent, kIdleCpuBudget)));
        std::printf("  %-34s %8.1f MB   budget %.0f MB   %s   (private %.1f MB)\n", "resident memory",
                    memory.resident, kStartMemoryBudget, verdict(check(memory.resident, kStartMemoryBudget)),
                    memory.own);
        std::printf("  (resident: every page in memory, the libraries' and the program file's included; "
                    "private: the pages the game wrote itself, Private_Dirty)\n");
    }

    // The seconds after a spin without a win: the last reel's stop has sounded, and the sound device stays
    // open for a sound that follows soon.
    void afterSound()
    {
        const auto quiet = findStops([](const ReelDraw& draw, const LinePays& pays) {
            return draw.specialcount == 0 && pays.win == 0;
        });
        std::vector<double> percents;
        for (int window = 0; window < 3; ++window) {
            rng.setStops(quiet);
            spin();
            rng.clearStops();
            percents.push_back(bench::cpuShareOver(kAfterSoundMs, runEvents).own);
        }
        const double percent = bench::median(percents);
        std::printf(
            "after a sound, sound device open: the %.1f s after a spin without a win (process CPU on %s, "
            "middle of three spins)\n",
            kAfterSoundMs / 1000.0, bench::coresNamed().c_str());
        std::printf("  %-34s %8.2f %%    budget %.2f %% of a core   %s\n", "CPU", percent,
                    kAfterSoundCpuBudget, verdict(check(percent, kAfterSoundCpuBudget)));
    }

    // The spins at speed 1 up to kSpins, with the frames of the first ones, a win left on screen and a
    // series on the way.
    bool spins(std::vector<double>& speedOne, std::vector<int>& speedOnePauses)
    {
        // A win of at most twice the stake always stands: the payout control takes back only larger ones,
        // as a series' award always is, and draws again.
        const auto winning = findStops([](const ReelDraw& draw, const LinePays& pays) {
            int lines = 0;
            for (int line = 1; line <= kPaylines; ++line)
                lines += pays.winningline[line] > 0;
            return draw.specialcount == 0 && lines >= 2 && pays.win <= 2 * kStake;
        });
        const auto series =
            findStops([](const ReelDraw& draw, const LinePays&) { return draw.specialcount == 3; });
        bool seriesPlayed = false;
        Memory atFlat;
        for (int n = 1; n <= kSpins; ++n) {
            sleeper.takeFrames = n <= kFrameSpins;
            if (n == kWinSpin)
                rng.setStops(winning);
            if (n == kSeriesSpin)
                rng.setStops(series, 40);
            const double ms = spin();
            rng.clearStops();
            if (n <= kSpinsPerSpeed) {
                speedOne.push_back(ms);
                speedOnePauses.push_back(sleeper.pauses);
            }
            if (n == kFrameSpins)
                frames();
            if (n == kWinSpin)
                winShown();
            if (!barShown()) {
                if (!playSeries())
                    return false;
                seriesPlayed = true;
            }
            if (n == kFlatSpins) {
                runEvents(1000);
                atFlat = Memory::now();
            }
        }
        sleeper.takeFrames = false;
        runEvents(1000);
        const Memory memory = Memory::now();
        std::printf("memory after %d spins%s\n", kSpins,
                    seriesPlayed ? " and a free-spin series" : " (no series came: the figure misses one)");
        std::printf("  %-34s %8.1f MB   budget %.0f MB   %s   (private %.1f MB)\n", "now", memory.resident,
                    kSpinsMemoryBudget, verdict(check(memory.resident, kSpinsMemoryBudget) && seriesPlayed),
                    memory.own);
        const double grown = memory.resident - atFlat.resident;
        std::printf("  %-34s %8.1f MB   %+.1f MB since, budget %+.1f MB   %s   (private %.1f MB)\n",
                    qPrintable(QStringLiteral("after %1 spins").arg(kFlatSpins)), atFlat.resident, grown,
                    kFlatMemoryBudget, verdict(check(grown, kFlatMemoryBudget)), atFlat.own);
        std::printf("  %-34s %8.1f MB\n", "highest", procMb("status", "VmHWM"));
        return true;
    }

    void frames()
    {
        std::vector<qint64>& ns = sleeper.frameCpuNs;
        std::sort(ns.begin(), ns.end());
        double sum = 0;
        for (qint64 x : ns)
            sum += x;
        const double mean = sum / 1e6 / ns.size();
        std::printf(
            "one reel frame: the GUI thread's CPU between two paced pauses (%zu frames of %d spins)\n",
            ns.size(), kFrameSpins);
        std::printf("  %-34s %8.3f ms   budget %.2f ms   %s\n", "mean", mean, kFrameCpuBudgetMs,
                    verdict(check(mean, kFrameCpuBudgetMs)));
        std::printf("  %-34s %8.3f ms   99th percentile %.3f ms, longest %.3f ms\n", "median",
                    ns[ns.size() / 2] / 1e6, ns[ns.size() * 99 / 100] / 1e6, ns.back() / 1e6);
    }

    // Measured in pairs: a window of the game's, then the bare window repainting the same paints in a
    // process of its own while the game waits (its event loop does not run, so it paints nothing). A shared
    // machine's speed moves over minutes; within a pair it is the same for both. The paints are logged first,
    // over one window: the log's own work is no part of the game's, and the flash repeats itself.
    void winShown()
    {
        runEvents(kQuietAfterMs);
        std::vector<PaintLog::Paint> paints;
        double paintsMs = 0;
        {
            PaintLog log(*window);
            runEvents(bench::kWinWindowMs);
            paints = log.paints();
            paintsMs = log.ms();
        }
        const QString file = folder + QStringLiteral("/paints");
        if (!PaintLog::write(paints, paintsMs, file)) {
            std::fprintf(stderr, "bench_driver: the game's paints could not be written to %s\n",
                         qPrintable(file));
            return;
        }
        winPaints = paints.size();
        winPaintsMs = paintsMs;
        winPixels = 0;
        for (const PaintLog::Paint& paint : paints)
            for (const QRect& r : paint.region)
                winPixels += qint64(r.width()) * r.height();
        for (int pair = 0; pair < kWinPairs; ++pair) {
            const bench::CpuShare game = bench::cpuShareOver(bench::kWinWindowMs, runEvents);
            const std::optional<bench::CpuShare> bare = bareRepaints(file);
            if (!bare)
                return;
            winPairs.push_back({game, *bare});
            runEvents(kAfterPauseMs);
        }
    }

    // The floor under the win figure: the bare window repaints the areas the game painted while the win
    // flashed, at the moments it painted them, each pixel copied once from a picture, as the least a window
    // of pictures does to show them. What the toolkit and the X server cost for that, the game pays too;
    // above it is the game's own work.
    std::optional<bench::CpuShare> bareRepaints(const QString& paints) const
    {
        QProcess bare;
        bare.start(bareProgram, {QStringLiteral("--repaint"), paints});
        const QStringList figures =
            bare.waitForFinished(60000) && bare.exitCode() == 0
                ? QString::fromLatin1(bare.readAllStandardOutput()).split(QLatin1Char(' '))
                : QStringList();
        if (figures.size() != 3) {
            std::fprintf(stderr, "bench_driver: the bare window gave no figures\n");
            return std::nullopt;
        }
        return bench::CpuShare{figures[0].toDouble(), figures[1].toDouble(), figures[2].toDouble()};
    }

    void winFigure()
    {
        std::printf(
            "a win left on screen, its lines flashing, sound device closed, against the bare window "
            "repainting from a picture the areas the game painted at the moments it painted them (%zu "
            "paints in %.1f s, %lld pixels each); CPU on %s, medians of %d alternating pairs of windows of "
            "%d s\n",
            winPaints, winPaintsMs / 1000, winPaints == 0 ? 0 : winPixels / qint64(winPaints),
            bench::coresNamed().c_str(), kWinPairs, bench::kWinWindowMs / 1000);
        if (winPairs.size() != size_t(kWinPairs)) {
            std::printf("  %-34s %8s     budget %.2f x   OVER   (no figures)\n", "vavur_vexo / bare window",
                        "?", kWinShownBudget);
            ++over;
            return;
        }
        std::printf("  %-34s %8s     %8s     %8s     %8s\n", "", "process", "X server", "sum", "wakeups");
        const auto middle = [this](auto of) {
            std::vector<double> v;
            for (const WinPair& pair : winPairs)
                v.push_back(of(pair));
            return bench::median(v);
        };
        const auto row = [&middle](const char* what, bench::CpuShare WinPair::*side) {
            const double own = middle([side](const WinPair& p) { return (p.*side).own; });
            const double server = middle([side](const WinPair& p) { return (p.*side).server; });
            const double sum = middle([side](const WinPair& p) { return (p.*side).sum(); });
            const double wakeups = middle([side](const WinPair& p) { return (p.*side).wakeups; });
            std::printf("  %-34s %8.2f %%   %8s %%   %8.2f %%   %6.1f /s\n", what, own,
                        qPrintable(percentOrUnknown(server)), sum, wakeups);
        };
        row("vavur_vexo", &WinPair::game);
        row("bare window, the same repaints", &WinPair::bare);
        const double ratio = middle([](const WinPair& p) { return p.game.own / p.bare.own; });
        const double sums = middle([](const WinPair& p) { return p.game.sum() / p.bare.sum(); });
        std::printf(
            "  %-34s %8.2f x    budget %.2f x   %s   (median of the pair ratios; of the sums %.2f x)\n",
            "vavur_vexo / bare window", ratio, kWinShownBudget, verdict(check(ratio, kWinShownBudget)), sums);
    }

    void spinTime(int speed, const std::vector<double>& ms, const std::vector<int>& pauses)
    {
        const ReelAnimation animation = reelAnimation({0, 0, 0, 0, 0}, speed);
        const double nominal = double(animation.frames.size()) * framePause(speed);
        for (int p : pauses)
            if (p != int(animation.frames.size()))
                std::printf("  (speed %d: %d pauses where %zu frames were expected)\n", speed, p,
                            animation.frames.size());
        const double m = bench::median(ms);
        const bool ok = m <= nominal * kSpinBudget;
        over += !ok;
        std::printf(
            "  speed %-2d %3zu frames x %2d ms %12.1f ms against %6.1f ms   %5.2f x   budget %.2f x   "
            "%s   (longest %.2f x)\n",
            speed, animation.frames.size(), framePause(speed), m, nominal, m / nominal, kSpinBudget,
            verdict(ok), *std::max_element(ms.begin(), ms.end()) / nominal);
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_driver <bare window program>\n");
        return 2;
    }
    const QString bareProgram = QString::fromLocal8Bit(argv[1]);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QTemporaryDir folder;
    Bench bench;
    bench.bareProgram = bareProgram;
    bench.folder = folder.path();
    bench.store = std::make_unique<IniSettingsStore>(folder.filePath(QStringLiteral("zivirudu.ini")));

    if (!bench.start(1))
        return 2;
    if (!bench.sound.waitUntilOpened()) {
        std::fprintf(stderr, "bench_driver: no sound device could be opened (SDL_AUDIODRIVER=%s)\n",
                     qPrintable(qEnvironmentVariable("SDL_AUDIODRIVER")));
        return 2;
    }
    bench.idle();
    bench.afterSound();
    std::vector<double> speedOne;
    std::vector<int> speedOnePauses;
    if (!bench.spins(speedOne, speedOnePauses))
        return 2;

    std::printf("press to last stop against the nominal pauses, median of %d spins per speed\n",
                kSpinsPerSpeed);
    bench.spinTime(1, speedOne, speedOnePauses);
    for (int speed : kReelSpeeds) {
        if (speed == 1)
            continue;
        if (!bench.start(speed))
            return 2;
        std::vector<double> ms;
        std::vector<int> pauses;
        for (int i = 0; i < kSpinsPerSpeed; ++i) {
            ms.push_back(bench.spin());
            pauses.push_back(bench.sleeper.pauses);
        }
        bench.spinTime(speed, ms, pauses);
    }
    bench.game.reset();
    bench.winFigure();

    recordWrites(folder.path());
    evaluation();
    return bench.over == 0 ? 0 : 1;
}
