/*
 * Checks the game's spin evaluation and presentation helpers against figures typed in here. The
 * main test feeds all 22^5 reel-stop combinations to evaluatePays at 25 lines and bet 1. It
 * compares each result with payByRuns, a separate walk along every payline. Meanwhile PaidFigures
 * records which pay figures were ever reached, so every figure in kPays is shown to be exercised.
 * Other tests cover draw records, line pays at other line counts and bets, reel animation per
 * speed, frame pacing on a fake clock, the count-up of a win, win-sound bands and dollar captions.
 */
#include "common/framepacer.h"
#include "common/money.h"
#include "common/ports.h"
#include "common/reelanimation.h"
#include "common/spinresult.h"
#include "common/wintables.h"

#include <QElapsedTimer>
#include <QTest>

using namespace vexo;

class TestEvaluation : public QObject {
    Q_OBJECT
private slots:
    void everyStopCombinationPaysAsTheRunFromTheLeft();
    void drawRecords_data();
    void drawRecords();
    void linePays_data();
    void linePays();
    void animationFramesPerSpeed_data();
    void animationFramesPerSpeed();
    void animationOfAnUnknownSpeedEnds();
    void framesPacedByTheClock_data();
    void framesPacedByTheClock();
    void countupSequence_data();
    void countupSequence();
    void winSoundBounds_data();
    void winSoundBounds();
    void dollarCaptions_data();
    void dollarCaptions();
};

namespace {

// The pays as the rules of the game state them, typed here and not taken from the game's own table, so
// that a wrong figure there shows. Multiples of the bet per line for 2, 3, 4 and 5 of a kind.
struct Pays {
    Symbol symbol;
    // Index 0 to 3 holds 2, 3, 4 and 5 of a kind; nine is the only symbol paying for two.
    std::array<int, 4> ofAKind;
};
const Pays kPays[] = {
    {Symbol::jack, {0, 5, 20, 100}},      {Symbol::king, {0, 15, 50, 175}},
    {Symbol::nine, {2, 10, 20, 100}},     {Symbol::fifties, {0, 100, 250, 800}},
    {Symbol::guitar, {0, 20, 40, 125}},   {Symbol::queen, {0, 10, 20, 100}},
    {Symbol::van, {0, 50, 75, 150}},      {Symbol::hippie, {0, 300, 600, 1500}},
    {Symbol::waitress, {0, 20, 50, 150}}, {Symbol::jukebox, {0, 100, 250, 800}},
};
// Specials anywhere in view, in multiples of the stake, by their count 0 to 5.
constexpr std::array<int, 6> kSpecialPays = {0, 0, 1, 5, 10, 20};

// Looks the symbol up in kPays: unlisted symbols and runs below 2 pay 0; linePay(nine, 3) reads
// ofAKind[1] = 10.
int linePay(Symbol symbol, int run)
{
    for (const Pays& p : kPays)
        if (p.symbol == symbol)
            return run >= 2 ? p.ofAKind[run - 2] : 0;
    return 0;
}

// Which figures of the table above a run of draws has paid: a figure never paid is a figure not checked.
struct PaidFigures {
    // Indexed by symbolId and run length minus 2; sized kPayingSymbols + 1 so an id equal to
    // kPayingSymbols fits.
    std::array<std::array<bool, 4>, kPayingSymbols + 1> lines{};
    // Indexed by how many specials were in view, 0 to 5.
    std::array<bool, 6> specials{};
};

} // namespace

// The second way: walk each line from reel 1 while the symbol (or a wild) repeats.
static void payByRuns(const std::array<int, 5>& stops, qint32& win, std::array<qint16, 26>& lengths,
                      PaidFigures& paid)
{
    // Three symbols in view per reel, rows 1 to 3.
    std::array<std::array<Symbol, 3>, 5> shown;
    int specials = 0;
    for (int reel = 1; reel <= 5; ++reel) {
        shown[reel - 1] = symbolsAtStop(reel, stops[reel - 1]);
        for (Symbol s : shown[reel - 1])
            specials += isSpecial(s);
    }
    // Specials pay on the whole stake of 25 lines at bet 1, before any line: three specials give 5
    // × 25 = 125 coins.
    win = kSpecialPays[specials] * 25;
    paid.specials[specials] = true;
    lengths.fill(0);
    for (int line = 1; line <= 25; ++line) {
        const auto at = [&](int reel) {
            // paylineRow gives row 1 to 3 on that reel; minus one makes the array index.
            return shown[reel - 1][static_cast<int>(paylineRow(line, reel)) - 1];
        };
        const Symbol first = at(1);
        // A line whose reel-1 symbol is not a paying one pays nothing, whatever follows.
        if (!isPaying(first))
            continue;
        int run = 1;
        // The run grows while the next reel shows the same symbol or the wild peace: nine, peace,
        // nine, jack is a run of 3 paying 10.
        while (run < 5 && (at(run + 1) == first || at(run + 1) == Symbol::peace))
            ++run;
        const int pay = linePay(first, run);
        if (pay > 0) {
            win += pay;
            // Only paying lines get a length, so two jacks leave 0 because jack pays nothing for
            // two.
            lengths[line] = static_cast<qint16>(run);
            paid.lines[symbolId(first)][run - 2] = true;
        }
    }
}

void TestEvaluation::everyStopCombinationPaysAsTheRunFromTheLeft()
{
    long long combinations = 0;
    PaidFigures paid;
    std::array<int, 5> stops{};
    // Each level copies the draw booked for the reels to its left and books one more reel, so
    // outer reels are not rebooked for every inner stop.
    for (stops[0] = 1; stops[0] <= kStops; ++stops[0]) {
        ReelDraw one;
        bookReel(one, 1, stops[0]);
        for (stops[1] = 1; stops[1] <= kStops; ++stops[1]) {
            ReelDraw two = one;
            bookReel(two, 2, stops[1]);
            for (stops[2] = 1; stops[2] <= kStops; ++stops[2]) {
                ReelDraw three = two;
                bookReel(three, 3, stops[2]);
                for (stops[3] = 1; stops[3] <= kStops; ++stops[3]) {
                    ReelDraw four = three;
                    bookReel(four, 4, stops[3]);
                    for (stops[4] = 1; stops[4] <= kStops; ++stops[4]) {
                        ReelDraw five = four;
                        bookReel(five, 5, stops[4]);
                        // 25 lines at bet 1, the same stake payByRuns assumes.
                        const LinePays pays = evaluatePays(five, 25, 1);
                        qint32 win = 0;
                        std::array<qint16, 26> lengths;
                        payByRuns(stops, win, lengths, paid);
                        ++combinations;
                        // The first disagreement ends the test, naming the five stops and both
                        // wins.
                        if (pays.win != win || pays.matchlength != lengths)
                            QFAIL(qPrintable(QStringLiteral("stops %1 %2 %3 %4 %5: %6 against %7")
                                                 .arg(stops[0])
                                                 .arg(stops[1])
                                                 .arg(stops[2])
                                                 .arg(stops[3])
                                                 .arg(stops[4])
                                                 .arg(pays.win)
                                                 .arg(win)));
                        // winningline must hold the line's own number when that line pays and 0
                        // when it does not.
                        for (int line = 1; line <= 25; ++line)
                            if ((pays.winningline[line] != 0) != (lengths[line] != 0) ||
                                (pays.winningline[line] != 0 && pays.winningline[line] != line))
                                QFAIL("winning lines disagree");
                    }
                }
            }
        }
    }
    // 22 stops on each of five reels: 22^5 = 5,153,632 combinations.
    QCOMPARE(combinations, 22LL * 22 * 22 * 22 * 22);
    // Every non-zero figure in kPays must have been paid at least once, so none is left unchecked.
    for (const Pays& p : kPays)
        for (int run = 2; run <= 5; ++run)
            if (p.ofAKind[run - 2] > 0)
                QVERIFY2(paid.lines[symbolId(p.symbol)][run - 2],
                         qPrintable(QStringLiteral("%1 of a kind of %2 never paid")
                                        .arg(run)
                                        .arg(QLatin1String(symbolName(p.symbol)))));
    // Counts 0 and 1 pay nothing and are not required.
    for (int count = 2; count <= 5; ++count)
        QVERIFY2(paid.specials[count], qPrintable(QStringLiteral("%1 specials never in view").arg(count)));
}

void TestEvaluation::drawRecords_data()
{
    QTest::addColumn<QList<int>>("stops");
    QTest::addColumn<int>("specials");
    QTest::addColumn<QList<int>>("wildcells");    // reels 1..5
    QTest::addColumn<QList<int>>("scattercells"); // reels 1..5
    QTest::newRow("a scatter on every reel")
        << QList<int>{10, 7, 1, 5, 7} << 5 << QList<int>{0, 0, 0, 0, 0} << QList<int>{3, 4, 7, 10, 15};
    QTest::newRow("reel 2 wild in the middle")
        << QList<int>{1, 1, 2, 1, 1} << 1 << QList<int>{0, 5, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("wilds on reels 2, 3, 4 at the top")
        << QList<int>{1, 2, 11, 11, 1} << 3 << QList<int>{0, 6, 7, 12, 0} << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("nothing special") << QList<int>{1, 3, 2, 1, 1} << 0 << QList<int>{0, 0, 0, 0, 0}
                                     << QList<int>{0, 0, 0, 0, 0};
}

void TestEvaluation::drawRecords()
{
    QFETCH(QList<int>, stops);
    QFETCH(int, specials);
    QFETCH(QList<int>, wildcells);
    QFETCH(QList<int>, scattercells);
    const ReelDraw draw = drawOf({stops[0], stops[1], stops[2], stops[3], stops[4]});
    QCOMPARE(int(draw.specialcount), specials);
    for (int reel = 1; reel <= 5; ++reel) {
        // Both are indexed by reel 1 to 5; rows hold 0 on reels with none.
        QCOMPARE(int(draw.wildcell[reel]), wildcells[reel - 1]);
        QCOMPARE(int(draw.scattercell[reel]), scattercells[reel - 1]);
        // Each stop is 1875 units of reel position, counted downward: stop 10 sits at -18750.
        QCOMPARE(draw.reelpos[reel], -stops[reel - 1] * 1875);
    }
}

void TestEvaluation::linePays_data()
{
    QTest::addColumn<QList<int>>("stops");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("win");
    QTest::addColumn<QList<int>>("lengths"); // matchlength of lines 1..lines
    // Reel 2 stop 1 puts the wild in the middle row: it adds 7 to every sum of lines 1, 4, 5, 10...
    QTest::newRow("1 line, nothing") << QList<int>{1, 3, 2, 1, 1} << 1 << 1 << 0 << QList<int>{0};
    // Reel 1 stop 3 middle nine, reel 2 stop 4 middle nine, reel 3 stop 4 middle fifties: 2 of a kind.
    QTest::newRow("nine twice on line 1") << QList<int>{3, 4, 4, 1, 1} << 1 << 5 << 10 << QList<int>{2};
    // Same places with the jack of reel 1 stop 1 and reel 2 stop 5: jack pays nothing for two.
    QTest::newRow("jack twice pays nothing") << QList<int>{1, 5, 4, 1, 1} << 1 << 1 << 0 << QList<int>{0};
    // Five specials pay 20 times the stake, where the stake is lines × bet: 20 × 1 × 2 = 40, with
    // no line paying.
    QTest::newRow("a scatter on every reel, 1 line")
        << QList<int>{10, 7, 1, 5, 7} << 1 << 2 << 40 << QList<int>{0};
}

void TestEvaluation::linePays()
{
    QFETCH(QList<int>, stops);
    QFETCH(int, lines);
    QFETCH(int, bet);
    QFETCH(int, win);
    QFETCH(QList<int>, lengths);
    const LinePays pays =
        evaluatePays(drawOf({stops[0], stops[1], stops[2], stops[3], stops[4]}), lines, bet);
    QCOMPARE(int(pays.win), win);
    for (int line = 1; line <= lines; ++line)
        QCOMPARE(int(pays.matchlength[line]), lengths[line - 1]);
    // Lines beyond the played count never show as winning.
    for (int line = lines + 1; line <= 25; ++line)
        QCOMPARE(int(pays.winningline[line]), 0);
}

void TestEvaluation::animationFramesPerSpeed_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("pause");
    QTest::newRow("1") << 1 << 169 << 2;
    QTest::newRow("2") << 2 << 181 << 4;
    QTest::newRow("4") << 4 << 211 << 7;
    QTest::newRow("8") << 8 << 269 << 12;
    QTest::newRow("10") << 10 << 229 << 15;
}

void TestEvaluation::animationFramesPerSpeed()
{
    QFETCH(int, speed);
    QFETCH(int, frames);
    QFETCH(int, pause);
    // Stops 1, 22, 2, 12 and 10, at 1875 units each.
    const std::array<int, 5> targets = {-1875, -41250, -3750, -22500, -18750};
    const ReelAnimation animation = reelAnimation(targets, speed);
    QCOMPARE(int(animation.frames.size()), frames);
    QCOMPARE(framePause(speed), pause);
    // Whatever the speed, the last frame rests exactly on the targets.
    QCOMPARE(animation.frames.back(), targets);
    // Reels stop left to right, and each has settled on its stop before the next one stops.
    for (int reel = 1; reel <= 5; ++reel) {
        if (reel > 1)
            QVERIFY(animation.stopAfter[reel - 1] > animation.stopAfter[reel - 2]);
        if (reel < 5)
            QCOMPARE(animation.frames[animation.stopAfter[reel] - 1][reel - 1], targets[reel - 1]);
    }
    if (speed == 1) {
        // Three frames a cycle: P - 4050, P - 2175, P - 300.
        QCOMPARE(animation.frames[0][0], targets[0] - 4050);
        // Consecutive frames move 1875, one stop each.
        QCOMPARE(animation.frames[1][0], targets[0] - 2175);
        QCOMPARE(animation.frames[2][0], targets[0] - 300);
        // stopAfter is indexed from 0 by reel and counts frames.
        QCOMPARE(animation.stopAfter[0], 18);
    }
}

void TestEvaluation::animationOfAnUnknownSpeedEnds()
{
    const std::array<int, 5> targets = {-1875, -3750, -5625, -7500, -9375};
    // Speeds without a row of their own, zero, negative and the largest qint16 all give the 169
    // frames of speed 1.
    for (int speed : {3, 0, -5, 32767}) {
        const ReelAnimation animation = reelAnimation(targets, speed);
        QCOMPARE(int(animation.frames.size()), 169);
        QCOMPARE(animation.frames.back(), targets);
        QVERIFY(framePause(speed) >= 0 && framePause(speed) <= 15);
    }
}

namespace {

// A clock that moves only when told: by the drawing of a frame, or by a pause.
class ClockedSleeper final : public Sleeper {
public:
    // Records the pause in microseconds without moving the clock.
    void sleep(int ms) override { pauses.append(qint64(ms) * 1000); }
    // Returning -1 stands for a clock that cannot be read; the no-clock row shows the pacer then
    // pauses its nominal 2 ms each frame.
    qint64 nowNs() override { return withClock ? now : -1; }
    void sleepUntilNs(qint64 deadline) override
    {
        // A deadline already passed gives a pause of 0 and leaves now unchanged.
        const qint64 left = std::max<qint64>(deadline - now, 0);
        pauses.append(left / 1000);
        now += left;
    }

    bool withClock = true;
    // Nanoseconds, like the deadlines; pauses are kept in microseconds.
    qint64 now = 5000000;
    QList<qint64> pauses; // microseconds
};

} // namespace

void TestEvaluation::framesPacedByTheClock_data()
{
    QTest::addColumn<bool>("clock");
    QTest::addColumn<QList<qint64>>("drawing"); // microseconds each frame takes to draw
    QTest::addColumn<QList<qint64>>("pauses");  // microseconds after each frame
    QTest::newRow("drawing shortens the pause")
        << true << QList<qint64>{500, 1200, 0} << QList<qint64>{1500, 800, 2000};
    QTest::newRow("a late frame does not pause, the next ones catch up")
        << true << QList<qint64>{500, 3000, 200, 200, 200} << QList<qint64>{1500, 0, 800, 1800, 1800};
    QTest::newRow("behind all along") << true << QList<qint64>{2500, 2500} << QList<qint64>{0, 0};
    QTest::newRow("no clock: the nominal pause")
        << false << QList<qint64>{500, 3000} << QList<qint64>{2000, 2000};
}

void TestEvaluation::framesPacedByTheClock()
{
    QFETCH(bool, clock);
    QFETCH(QList<qint64>, drawing);
    QFETCH(QList<qint64>, pauses);
    ClockedSleeper sleeper;
    sleeper.withClock = clock;
    // 2 ms a frame on a fixed grid from when the pacer was made. In the late row, 500 + 1500 ends
    // at 2000; the 3000 µs frame ends at 5000, past its 4000 deadline, so it pauses 0; 200 more
    // reaches 5200 and waits 800 to reach 6000.
    FramePacer pacer(sleeper, 2);
    for (qint64 us : drawing) {
        // Drawing a frame advances the clock by its drawing time before the pacer is asked to
        // pause.
        sleeper.now += us * 1000;
        pacer.pause();
    }
    QCOMPARE(sleeper.pauses, pauses);
}

void TestEvaluation::countupSequence_data()
{
    QTest::addColumn<int>("win");
    QTest::addColumn<QList<int>>("shown"); // the amounts below the win, tick by tick
    QTest::newRow("1 coin") << 1 << QList<int>{};
    // Steps of 1, then 10: 1, 11 … 91; the tick that reaches 101 is not listed.
    QTest::newRow("101 coins") << 101 << QList<int>{1, 11, 21, 31, 41, 51, 61, 71, 81, 91};
    QTest::newRow("900 coins") << 900
                               << QList<int>{1,   11,  21,  31,  41,  51,  61,  71,  81,  91,  101, 121,
                                             151, 191, 231, 281, 331, 411, 491, 551, 611, 711, 861};
}

void TestEvaluation::countupSequence()
{
    QFETCH(int, win);
    QFETCH(QList<int>, shown);
    QList<int> seen;
    qint64 counted = 0;
    int step = 1;
    int ticks = 0;
    // Mirrors the count-up: add the current step, take the next step from the new amount, and stop
    // once the win is reached; a 1-coin win ends on its first tick with nothing listed.
    for (;;) {
        ++ticks;
        counted += step;
        step = countupStep(counted);
        if (counted >= win)
            break;
        seen.append(int(counted));
    }
    QCOMPARE(seen, shown);
    // The final tick, which reaches the win, is counted but not shown.
    QCOMPARE(ticks, shown.size() + 1);
}

void TestEvaluation::winSoundBounds_data()
{
    QTest::addColumn<int>("win");
    QTest::addColumn<int>("sound");
    // Rows give the last and first win of each band, so 10 and 11 fall under different sounds; a
    // win of 0 gives 0.
    const int table[][2] = {{0, 0},     {1, 105},   {10, 105},  {11, 112},  {21, 112},  {22, 113},
                            {30, 113},  {31, 114},  {40, 114},  {41, 115},  {50, 115},  {51, 117},
                            {100, 117}, {101, 118}, {120, 118}, {121, 119}, {150, 119}, {151, 120},
                            {200, 120}, {201, 116}, {300, 116}, {301, 122}, {600, 122}, {601, 123},
                            {750, 123}, {751, 126}, {1001, 126}};
    for (const auto& row : table)
        QTest::addRow("%d", row[0]) << row[0] << row[1];
}

void TestEvaluation::winSoundBounds()
{
    QFETCH(int, win);
    QFETCH(int, sound);
    QCOMPARE(static_cast<int>(winSound(win)), sound);
}

void TestEvaluation::dollarCaptions_data()
{
    QTest::addColumn<qint64>("coins");
    QTest::addColumn<QString>("caption");
    // Coins are cents: trailing zeros and a bare point are dropped, so 350 shows 3.5, 100 shows 1
    // and 5 shows 0.05.
    QTest::newRow("350") << qint64(350) << "$ 3.5";
    QTest::newRow("5") << qint64(5) << "$ 0.05";
    QTest::newRow("100") << qint64(100) << "$ 1";
    QTest::newRow("0") << qint64(0) << "$ 0";
    QTest::newRow("5000") << qint64(5000) << "$ 50";
    QTest::newRow("1234567") << qint64(1234567) << "$ 12345.67";
    QTest::newRow("-350") << qint64(-350) << "$ -3.5";
    // The qint32 extremes keep every digit, with the cents after the point.
    QTest::newRow("largest") << qint64(2147483647) << "$ 21474836.47";
    QTest::newRow("smallest") << qint64(-2147483648LL) << "$ -21474836.48";
}

void TestEvaluation::dollarCaptions()
{
    QFETCH(qint64, coins);
    QFETCH(QString, caption);
    QCOMPARE(dollartext(coins), caption);
}

// QTEST_APPLESS_MAIN creates no application object, since nothing here needs one.
QTEST_APPLESS_MAIN(TestEvaluation)
#include "tst_evaluation.moc"
