#include "fakes.h"
#include "playerinput.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace vexo;
using namespace vexo::test;

namespace {

struct Ends {
    int x1, y1, x2, y2;
};

// A winning line as the player sees it flash: its drawing and the cells its win covers.
struct Flashed {
    int line;
    QColor colour;
    std::vector<Ends> segments;
    std::vector<int> cells;
};

// Written out here rather than taken from the drawing table, so that a wrong entry there shows.
const Flashed kLine1 = {1, QColor(0, 255, 255), {{870, 3825, 11160, 3825}}, {2, 5, 8}};
const Flashed kLine3 = {3, QColor(255, 192, 192), {{870, 5750, 11160, 5750}}, {3, 4, 9}};
const Flashed kLine4 = {
    4, QColor(192, 0, 192), {{6000, 5750, 870, 870}, {6000, 5750, 11160, 870}}, {1, 5, 9}};
const Flashed kLine19 = {19,
                         QColor(255, 255, 0),
                         {{870, 6200, 2000, 6200},
                          {2000, 6200, 4000, 1860},
                          {4000, 1860, 6000, 5750},
                          {6000, 5750, 8000, 1860},
                          {8000, 1860, 10100, 6200},
                          {10100, 6200, 11160, 6200}},
                         {3, 6}};
const Flashed kLine25 = {
    25, QColor(192, 0, 192), {{870, 5750, 6000, 5750}, {6000, 5750, 11160, 1100}}, {3, 4, 9}};

using Lines = std::vector<Flashed>;
using Phases = std::vector<bool>;

// Stops found with drawOf/evaluatePays, 25 lines at 1 coin, no special unless named.
constexpr Stops kLines4And19 = {2, 5, 4, 1, 1};  // line 4 three of a kind, line 19 two
constexpr Stops kLine1Alone = {1, 5, 5, 1, 1};   // line 1 three of a kind
constexpr Stops kWildInLine19 = {1, 3, 9, 1, 1}; // line 19 three, the wild of reel 3 in cell 9
constexpr Stops kLines3And25 = {4, 11, 4, 1, 1}; // lines 3 and 25 three of a kind, cells 3, 4 and 9
constexpr Stops kTwoScatters = {1, 3, 1, 1, 7};  // scatters in cells 7 and 15, no line win
// Three scatters award a series; lines 3 and 25 win two of a kind, line 7 three.
constexpr Stops kAwardWithLines = {2, 3, 1, 5, 7};

constexpr bool off = false;
constexpr bool on = true;

bool samePicture(const QPixmap& shown, const QPixmap& expected)
{
    return shown.toImage() == expected.toImage();
}

} // namespace

class TestWinDisplay : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void noWinningLineStopsTheFlash();
    void winningLinesTakeTurns_data();
    void winningLinesTakeTurns();
    void wildInTheFlashedLineStaysShown();
    void fewerLinesLeaveNoSegmentOfTheOldLine();
    void fewerLinesThanEveryWinEndTheFlash();
    void aMarkerSwitchedOffIsGoneFromTheWindow();
    void aSpinShowsBothMarkersOfLine1Again();
    void aLinePressLeavesTheNextTickUnlit_data();
    void aLinePressLeavesTheNextTickUnlit();
    void theUnlockLeavesTheNextTickUnlit();
    void aRefusedPressFlashesFromTheLowestLineAgain();
    void theGambleEndsTheShowOfTheWin_data();
    void theGambleEndsTheShowOfTheWin();

    void scattersCycleThroughEightColourings();
    void aRefusedPressCyclesTheScattersFromTheFirstColouring();
    void wildTurnsForwardsAndBack();
    void wildAnimationBySpecialsAndSeries_data();
    void wildAnimationBySpecialsAndSeries();

    void multipliedWildWorkedExample();
    void multipliedWildOnReel4_data();
    void multipliedWildOnReel4();
    void aRefusedPressTurnsTheMultipliedWildFromItsFirstPictures();

private:
    Rig& game() { return *m_rig; }
    const SpinResult& result() { return game().result(); }
    // A result as the spin chain hands it to the parts that show it.
    void show(const SpinResult& result) { game().watchers().resultShown(result); }
    Machine& machine() { return game().machine(); }
    VexoControls& ui() { return game().ui(); }
    const VexoPictures& pictures() { return game().pictures(); }
    bool picturesBuiltIn();

    void spin(const Stops& stops);
    void tick(GameTimer* timer) { game().tick(timer); }
    void flashTick() { tick(game().timers().tmrlineflash); }
    void pressLines(int button);
    // The spin as the player starts it, with a click on the first bet face.
    void clickSpin(const Stops& stops);
    // The game started again for a player with this credit.
    void restartWithCredit(qint32 bank);
    // The highest bet face pressed, 500 coins on 25 lines: a credit below that refuses it.
    void refusedPress();
    // The whole display of the flash at one tick: the line's segments, the markers and the boxes.
    void checkFlash(const Flashed& line, bool phase, int wildCell = 0);
    // What the flash leaves on the window: the segments drawn, the markers off and the boxes shown.
    QString flashLeft();
    // A tick of the flash per phase, each checked whole; lineAt gives the line shown at the n-th, from 0.
    void checkTicks(const Phases& phases, const std::function<const Flashed&(int)>& lineAt);

    std::unique_ptr<Rig> m_rig;
};

void TestWinDisplay::init()
{
    m_rig = std::make_unique<Rig>();
    m_rig->storeRecord(QStringLiteral("bank"), QStringLiteral("10000"));
    m_rig->start();
    // Comparing pictures proves nothing when the lists are empty.
    QVERIFY2(picturesBuiltIn(), "the animation pictures are not built in");
}

void TestWinDisplay::cleanup()
{
    m_rig.reset();
}

bool TestWinDisplay::picturesBuiltIn()
{
    return !pictures().ImageList1.picture(9).isNull() && !pictures().ImageList2.picture(34).isNull();
}

void TestWinDisplay::spin(const Stops& stops)
{
    game().script(stops);
    game().press(1);
}

void TestWinDisplay::clickSpin(const Stops& stops)
{
    game().script(stops);
    player::click(ui().pplay[1]);
}

void TestWinDisplay::restartWithCredit(qint32 bank)
{
    m_rig = std::make_unique<Rig>();
    m_rig->storeRecord(QStringLiteral("bank"), QString::number(bank));
    m_rig->start();
}

void TestWinDisplay::refusedPress()
{
    QVERIFY(machine().record().bank < 500);
    player::click(ui().pplay[6]);
    QVERIFY(!ui().pannomoney->isHidden());
}

void TestWinDisplay::pressLines(int button)
{
    game().handle([this, button] { game().linesAndBets().payline_MouseDown(button); });
    game().handle([this, button] { game().linesAndBets().payline_MouseUp(button); });
}

void TestWinDisplay::checkFlash(const Flashed& line, bool phase, int wildCell)
{
    const int n = static_cast<int>(line.segments.size());
    for (int i = 1; i <= 6; ++i) {
        const LineSegment& s = game().segments()[i];
        if (i > n) {
            QVERIFY2(!s.visible,
                     qPrintable(QStringLiteral("segment %1 is not part of line %2").arg(i).arg(line.line)));
            continue;
        }
        const Ends& e = line.segments[i - 1];
        QCOMPARE(s.visible, phase);
        QCOMPARE(s.color, line.colour);
        QCOMPARE((std::array{s.x1, s.y1, s.x2, s.y2}), (std::array{e.x1, e.y1, e.x2, e.y2}));
    }
    for (int k = 1; k <= 26; ++k) {
        const bool blinking = k == line.line || (k == 26 && line.line == 1);
        QCOMPARE(!ui().lin[k]->isShown(), blinking && phase);
    }
    for (int cell = 1; cell <= 15; ++cell) {
        const bool winning = std::find(line.cells.begin(), line.cells.end(), cell) != line.cells.end();
        const bool shown = cell == wildCell || (winning && phase);
        QVERIFY2(ui().flasher[cell]->isHidden() != shown, qPrintable(QStringLiteral("box %1").arg(cell)));
    }
}

QString TestWinDisplay::flashLeft()
{
    QString left;
    for (int i = 1; i <= 6; ++i)
        left += game().segments()[i].visible ? 'S' : 's';
    for (int k = 1; k <= 26; ++k)
        left += ui().lin[k]->isShown() ? 'M' : 'm';
    for (int cell = 1; cell <= 15; ++cell)
        left += ui().flasher[cell]->isHidden() ? 'b' : 'B';
    return left;
}

void TestWinDisplay::checkTicks(const Phases& phases, const std::function<const Flashed&(int)>& lineAt)
{
    for (int t = 0; t < static_cast<int>(phases.size()); ++t) {
        flashTick();
        checkFlash(lineAt(t), phases[t]);
        if (QTest::currentTestFailed()) {
            qWarning("at tick %d", t + 1);
            return;
        }
    }
}

void TestWinDisplay::noWinningLineStopsTheFlash()
{
    spin(kQuietStops);
    QCOMPARE(machine().thiswin(), 0);
    QVERIFY(game().timers().tmrlineflash->isOn());
    const int pauses = m_rig->sleeper.calls;
    const int yields = m_rig->yielder.count;

    flashTick();

    QVERIFY(!game().timers().tmrlineflash->isOn());
    QCOMPARE(m_rig->sleeper.calls, pauses);
    QCOMPARE(m_rig->yielder.count, yields);
    for (int i = 1; i <= 6; ++i)
        QVERIFY(!game().segments()[i].visible);
    for (int k = 1; k <= 26; ++k)
        QVERIFY(ui().lin[k]->isShown());
    for (int cell = 1; cell <= 15; ++cell)
        QVERIFY(ui().flasher[cell]->isHidden());
}

void TestWinDisplay::winningLinesTakeTurns_data()
{
    QTest::addColumn<Stops>("stops");
    QTest::addColumn<Lines>("lines");
    QTest::newRow("lines 4 and 19") << kLines4And19 << Lines{kLine4, kLine19};
    QTest::newRow("line 1 and its second marker") << kLine1Alone << Lines{kLine1};
    // The last line played wins too: the flash still starts from the first winning line.
    QTest::newRow("lines 3 and 25") << kLines3And25 << Lines{kLine3, kLine25};
}

void TestWinDisplay::winningLinesTakeTurns()
{
    QFETCH(Stops, stops);
    QFETCH(Lines, lines);
    spin(stops);
    for (int k = 1; k <= 25; ++k)
        QCOMPARE(result().pays.winningline[k] > 0,
                 std::any_of(lines.begin(), lines.end(), [k](auto& l) { return l.line == k; }));
    // A new result's first turn starts on an unlit tick.
    const std::array<bool, 5> firstTurn = {off, on, off, on, off};
    const std::array<bool, 5> laterTurn = {on, off, on, off, off};
    const int turns = 2 * static_cast<int>(lines.size()) + 1;
    for (int turn = 0; turn < turns; ++turn) {
        const Flashed& line = lines[turn % lines.size()];
        for (int step = 0; step < 5; ++step) {
            const int pauses = m_rig->sleeper.calls;
            flashTick();
            const bool phase = turn == 0 ? firstTurn[step] : laterTurn[step];
            checkFlash(line, phase);
            if (QTest::currentTestFailed()) {
                qWarning("at turn %d (line %d), tick %d", turn + 1, line.line, step + 1);
                return;
            }
            QCOMPARE(m_rig->sleeper.calls, pauses + 1);
            QCOMPARE(m_rig->sleeper.pauses.back(), 150);
        }
    }
    QVERIFY(game().timers().tmrlineflash->isOn());
}

void TestWinDisplay::wildInTheFlashedLineStaysShown()
{
    spin(kWildInLine19);
    QCOMPARE(result().draw.wildcell[3], qint16(9));
    QCOMPARE(result().pays.matchlength[19], qint16(3));
    Flashed line = kLine19;
    line.cells = {3, 6, 9};

    // A lone wild is only painted by its own animation: the flash is what shows it.
    tick(game().timers().Timer4);
    QVERIFY(ui().flasher[9]->isHidden());

    const std::array<bool, 10> phases = {off, on, off, on, off, on, off, on, off, off};
    for (int t = 0; t < 10; ++t) {
        flashTick();
        tick(game().timers().Timer4);
        checkFlash(line, phases[t], 9);
        if (QTest::currentTestFailed()) {
            qWarning("at tick %d", t + 1);
            return;
        }
        // The box shows the turning wild, one frame further each tick.
        QVERIFY(samePicture(ui().flasher[9]->picture(), pictures().ImageList2.picture(t + 2)));
    }
}

void TestWinDisplay::fewerLinesLeaveNoSegmentOfTheOldLine()
{
    spin(kLines4And19);
    for (int t = 0; t < 6; ++t) // line 4's turn, then the first, lit tick of line 19
        flashTick();
    checkFlash(kLine19, on);

    pressLines(2); // 5 lines: line 19 is no longer played, line 4 is
    QCOMPARE(machine().howmanylines(), qint16(5));

    // The flash goes back to line 4 with a turn of the first kind; six-segment line 19 must be gone.
    const std::array<bool, 6> phases = {off, on, off, on, off, on};
    for (int t = 0; t < 6; ++t) {
        flashTick();
        for (int i = 3; i <= 6; ++i)
            QVERIFY2(!game().segments()[i].visible,
                     qPrintable(QStringLiteral("tick %1, segment %2").arg(t + 1).arg(i)));
        for (int i = 1; i <= 2; ++i)
            QCOMPARE(game().segments()[i].visible, phases[t]);
        QCOMPARE(game().segments()[1].color, kLine4.colour);
        QCOMPARE(!ui().lin[4]->isShown(), phases[t]);
        QVERIFY2(ui().lin[19]->isShown(), "the cut-short line's marker is shown again");
        for (int cell : kLine4.cells)
            QCOMPARE(ui().flasher[cell]->isHidden(), !phases[t]);
    }
}

void TestWinDisplay::fewerLinesThanEveryWinEndTheFlash()
{
    spin(kLines4And19);
    for (int t = 0; t < 2; ++t) // line 4 lit
        flashTick();
    pressLines(1);
    const int pauses = m_rig->sleeper.calls;

    flashTick();

    QVERIFY(!game().timers().tmrlineflash->isOn());
    QCOMPARE(m_rig->sleeper.calls, pauses);
    // The display stays as the last tick left it; the line button itself hid the boxes.
    QVERIFY(game().segments()[1].visible && game().segments()[2].visible);
    QVERIFY(!ui().lin[4]->isShown());
}

// Switched off by the flash, a marker is gone as a hidden widget would be: the window shows what lies
// beneath it, and the pointer over its place reaches the window.
void TestWinDisplay::aMarkerSwitchedOffIsGoneFromTheWindow()
{
    spin(kLines4And19);
    LineMarker* marker = ui().lin[4];
    QWidget& window = game().window();
    const QRect place = marker->geometry();
    const QImage picture = marker->picture().toImage().convertToFormat(QImage::Format_ARGB32);
    // Whether the window shows every opaque pixel of the marker's picture at its place. A repaint comes
    // when the window's update request is served: the checks wait for it.
    const auto painted = [&] {
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                if (qAlpha(p) == 255 && shown.pixel(place.topLeft() + QPoint(x, y)) != p)
                    return false;
            }
        return true;
    };
    QVERIFY(marker->isShown());
    QTRY_VERIFY(painted());
    QCOMPARE(window.childAt(place.center()), marker);

    for (int t = 0; t < 5 && marker->isShown(); ++t)
        flashTick();
    QVERIFY(!marker->isShown());
    QTRY_VERIFY(!painted());
    QCOMPARE(window.childAt(place.center()), nullptr);

    flashTick();
    QVERIFY(marker->isShown());
    QTRY_VERIFY(painted());
    QCOMPARE(window.childAt(place.center()), marker);
}

// A spin that cuts line 1's flash on a lit tick shows every marker again, the second one of line 1 too.
void TestWinDisplay::aSpinShowsBothMarkersOfLine1Again()
{
    spin(kLine1Alone);
    flashTick();
    flashTick();
    checkFlash(kLine1, on);

    spin(kQuietStops);

    for (int k = 1; k <= 26; ++k)
        QVERIFY2(ui().lin[k]->isShown(), qPrintable(QStringLiteral("marker %1").arg(k)));
}

// A line button's loop over the markers leaves the blink phase past lit: whatever the flash showed last,
// its next tick is unlit, and the rhythm goes on from there.
void TestWinDisplay::aLinePressLeavesTheNextTickUnlit_data()
{
    QTest::addColumn<int>("ticksBefore");
    QTest::addColumn<Phases>("after");
    // Line 4's first turn runs off, on, off, on, off; line 19's turn follows.
    QTest::newRow("after an unlit tick") << 1 << Phases{off, on, off, off, on, off};
    QTest::newRow("after a lit tick") << 2 << Phases{off, on, off, on, off};
    // Line 19's turn then begins unlit, as a spin's first turn does.
    QTest::newRow("after the last tick of a turn") << 5 << Phases{off, on, off, on, off, on};
}

void TestWinDisplay::aLinePressLeavesTheNextTickUnlit()
{
    QFETCH(int, ticksBefore);
    QFETCH(Phases, after);
    clickSpin(kLines4And19);
    const Lines lines = {kLine4, kLine19};
    for (int t = 0; t < ticksBefore; ++t)
        flashTick();

    player::click(ui().payline[5]); // the 25 lines played already

    checkTicks(after, [&](int t) -> const Flashed& { return lines[(ticksBefore + t) / 5 % 2]; });
}

// The unlock's loop over the markers leaves the phase past lit too: when the first tick of a new result
// runs before it, in a yield of a series' award, the second tick is unlit again.
void TestWinDisplay::theUnlockLeavesTheNextTickUnlit()
{
    bool ticked = false;
    m_rig->yielder.everyYield = [&] {
        if (!ticked && machine().freespinmode()) {
            ticked = true;
            flashTick();
        }
    };
    clickSpin(kAwardWithLines);
    QVERIFY(ticked);
    QCOMPARE(machine().freespinstotal(), 11);
    Flashed line = kLine3;
    line.cells = {3, 4};
    checkFlash(line, off);

    checkTicks({off, on, off, off}, [&](int) -> const Flashed& { return line; });
}

// A press refused for want of credit starts the show of the result on screen again (as it starts the
// spin's show, before the credit check): the flash goes on from the lowest winning line.
void TestWinDisplay::aRefusedPressFlashesFromTheLowestLineAgain()
{
    restartWithCredit(100);
    clickSpin(kLines4And19);
    for (int t = 0; t < 7; ++t) // line 4's turn, then line 19 lit and unlit
        flashTick();
    checkFlash(kLine19, off);

    refusedPress();

    checkTicks({on, off, on}, [](int) -> const Flashed& { return kLine4; });
}

// The gamble takes the win the flash showed: however it ends, the old spin's show does not come back
// beside "No Win" or the amount taken.
void TestWinDisplay::theGambleEndsTheShowOfTheWin_data()
{
    QTest::addColumn<QList<int>>("cards"); // drawn for bets on red: hearts wins, clubs loses
    QTest::addColumn<bool>("take");
    QTest::addColumn<QString>("shown"); // in the win meter afterwards
    // Line 19 wins 15 coins.
    QTest::newRow("lost") << QList<int>{2} << false << QStringLiteral("No Win");
    QTest::newRow("won, then lost") << QList<int>{1, 2} << false << QStringLiteral("No Win");
    QTest::newRow("taken at once") << QList<int>{} << true << QStringLiteral("15");
    QTest::newRow("won, then taken") << QList<int>{1} << true << QStringLiteral("30");
}

void TestWinDisplay::theGambleEndsTheShowOfTheWin()
{
    QFETCH(QList<int>, cards);
    QFETCH(bool, take);
    QFETCH(QString, shown);
    clickSpin(kWildInLine19);
    QCOMPARE(machine().thiswin(), 15);
    for (int t = 0; t < 2; ++t) // line 19 lit, the wild turning
        for (GameTimer* timer : {game().timers().tmrlineflash, game().timers().Timer4})
            tick(timer);
    checkFlash(kLine19, on, 9);

    player::click(ui().doublebutton);
    QVERIFY(!ui().pandouble->isHidden());
    for (int card : cards) {
        m_rig->rng.push({card});
        player::click(ui().betred);
    }
    if (take)
        player::click(ui().cancelbet);

    QVERIFY(ui().pandouble->isHidden());
    QCOMPARE(ui().LABWIN->text(), shown);
    const VexoTimers& timers = game().timers();
    for (GameTimer* stopped : {timers.tmrlineflash, timers.Timer4, timers.Timerscatters, timers.timerwild})
        QVERIFY(!stopped->isOn());
    // Ticks as the event loop gives them while a timer is on: the window stays as the gamble left it.
    const QString left = flashLeft();
    for (int t = 0; t < 10; ++t)
        flashTick();
    QCOMPARE(flashLeft(), left);
}

void TestWinDisplay::scattersCycleThroughEightColourings()
{
    spin(kTwoScatters);
    QCOMPARE(result().draw.scattercell[3], qint16(7));
    QCOMPARE(result().draw.scattercell[5], qint16(15));
    GameTimer* timer = game().timers().Timerscatters;
    QVERIFY(timer->isOn());
    const QPixmap ninth = pictures().ImageList1.picture(9);

    for (int t = 1; t <= 20; ++t) {
        if (t == 12) {
            // A line button hides every box; the animation shows its own again at its next tick.
            pressLines(3);
            QVERIFY(ui().flasher[7]->isHidden() && ui().flasher[15]->isHidden());
        }
        tick(timer);
        const QPixmap expected = pictures().ImageList1.picture((t - 1) % 8 + 1);
        for (int cell : {7, 15}) {
            QVERIFY(!ui().flasher[cell]->isHidden());
            QVERIFY2(samePicture(ui().flasher[cell]->picture(), expected),
                     qPrintable(QStringLiteral("tick %1").arg(t)));
            QVERIFY(!samePicture(ui().flasher[cell]->picture(), ninth));
        }
        for (int cell = 1; cell <= 15; ++cell)
            if (cell != 7 && cell != 15)
                QVERIFY(ui().flasher[cell]->isHidden());
    }
}

void TestWinDisplay::aRefusedPressCyclesTheScattersFromTheFirstColouring()
{
    restartWithCredit(100);
    clickSpin(kTwoScatters);
    GameTimer* timer = game().timers().Timerscatters;
    tick(timer);
    tick(timer);
    tick(timer);
    QVERIFY(samePicture(ui().flasher[7]->picture(), pictures().ImageList1.picture(3)));

    refusedPress();

    for (int colouring = 1; colouring <= 2; ++colouring) {
        tick(timer);
        for (int cell : {7, 15})
            QVERIFY(samePicture(ui().flasher[cell]->picture(), pictures().ImageList1.picture(colouring)));
    }
}

void TestWinDisplay::wildTurnsForwardsAndBack()
{
    spin(kQuietStops);
    SpinResult r = result();
    r.draw.specialcount = 2; // the wild of reel 3 beside a scatter: the animation shows its box itself
    r.draw.wildcell[3] = 8;
    r.draw.scattercell[1] = 2;
    show(r);

    // 1..18, 17..1, then every 35 ticks 2..18, 18, 17..1.
    std::vector<int> frames;
    for (int f = 1; f <= 18; ++f)
        frames.push_back(f);
    for (int f = 17; f >= 1; --f)
        frames.push_back(f);
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int f = 2; f <= 18; ++f)
            frames.push_back(f);
        frames.push_back(18);
        for (int f = 17; f >= 1; --f)
            frames.push_back(f);
    }
    for (size_t t = 0; t < frames.size(); ++t) {
        tick(game().timers().Timer4);
        QVERIFY(!ui().flasher[8]->isHidden());
        QVERIFY2(samePicture(ui().flasher[8]->picture(), pictures().ImageList2.picture(frames[t])),
                 qPrintable(QStringLiteral("tick %1 should show frame %2").arg(t + 1).arg(frames[t])));
    }
}

void TestWinDisplay::wildAnimationBySpecialsAndSeries_data()
{
    QTest::addColumn<int>("specials");
    QTest::addColumn<int>("played");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("painted");
    QTest::addColumn<bool>("shown");
    QTest::newRow("normal game, a lone wild") << 1 << 0 << 0 << true << false;
    QTest::newRow("normal game, wild and scatter") << 2 << 0 << 0 << true << true;
    QTest::newRow("the awarding spin") << 3 << 1 << 11 << true << true;
    QTest::newRow("free spin, a lone wild") << 1 << 2 << 11 << false << false;
    QTest::newRow("free spin, wild and scatters") << 3 << 2 << 11 << false << false;
}

void TestWinDisplay::wildAnimationBySpecialsAndSeries()
{
    QFETCH(int, specials);
    QFETCH(int, played);
    QFETCH(int, total);
    QFETCH(bool, painted);
    QFETCH(bool, shown);
    spin(kQuietStops);
    if (total > 0)
        stageSeries(machine(), m_rig->rng, 0, played - 1);
    QCOMPARE(machine().freespinsplayed(), played);
    QCOMPARE(machine().freespinstotal(), total);
    SpinResult r = result();
    r.draw.specialcount = static_cast<qint16>(specials);
    r.draw.wildcell[2] = 5;
    show(r);
    const QPixmap tile = pictures().ImageList1.picture(10);
    QVERIFY(samePicture(ui().flasher[5]->picture(), tile));

    tick(game().timers().Timer4);

    QCOMPARE(samePicture(ui().flasher[5]->picture(), pictures().ImageList2.picture(1)), painted);
    QCOMPARE(samePicture(ui().flasher[5]->picture(), tile), !painted);
    QCOMPARE(!ui().flasher[5]->isHidden(), shown);
}

void TestWinDisplay::multipliedWildWorkedExample()
{
    spin(kQuietStops);
    // A free spin that drew a multiplier of 3 and won, with the wild in cell 8.
    stageSeries(machine(), m_rig->rng, 0, 0);
    stageFreeSpin(machine(), m_rig->rng, 10, 3);
    QCOMPARE(machine().thiswin(), 30);
    SpinResult r = result();
    r.multiplier = {3, true};
    r.draw.specialcount = 1;
    r.draw.wildcell[3] = 8;
    show(r);
    GameTimer* timer = game().timers().timerwild;
    timer->on();

    struct Shown {
        int tick, frame, sign;
    };
    const Shown example[] = {{1, 1, 23}, {2, 2, 24}, {4, 4, 26}, {5, 5, 23}, {17, 17, 23}, {18, 1, 24}};
    int next = 0;
    for (int t = 1; t <= 40; ++t) {
        tick(timer);
        QVERIFY(!ui().flasher[8]->isHidden());
        // One turn every 17 ticks (frame 18 never shown), the four signs of X3 every 4.
        const int frame = (t - 1) % 17 + 1;
        const int sign = 23 + (t - 1) % 4;
        if (next < 6 && example[next].tick == t) {
            QCOMPARE(frame, example[next].frame);
            QCOMPARE(sign, example[next].sign);
            ++next;
        }
        QVERIFY2(
            samePicture(ui().flasher[8]->picture(), pictures().ImageList2.overlay(frame, sign)),
            qPrintable(QStringLiteral("tick %1 should show frame %2 under %3").arg(t).arg(frame).arg(sign)));
    }
    QCOMPARE(next, 6);
}

void TestWinDisplay::multipliedWildOnReel4_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("specials");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("wonLine");
    QTest::addColumn<int>("run");
    QTest::addColumn<int>("win"); // before the multiplier
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("reel 4 alone, 25 lines, only line 7 won with four")
        << 10 << 1 << 25 << 7 << 4 << 40 << 3 << false;
    QTest::newRow("reel 4 alone, 1 line, line 1 won with three") << 11 << 1 << 1 << 1 << 3 << 15 << 3 << true;
    QTest::newRow("reel 4 alone, 1 line, line 1 won with two") << 11 << 1 << 1 << 1 << 2 << 6 << 3 << false;
    QTest::newRow("reel 4 beside a scatter, no line won") << 12 << 2 << 25 << 0 << 0 << 25 << 5 << true;
    QTest::newRow("reel 2 alone, 25 lines, only line 7 won") << 4 << 1 << 25 << 7 << 4 << 40 << 2 << true;
    QTest::newRow("no win") << 5 << 2 << 25 << 0 << 0 << 0 << 3 << false;
    QTest::newRow("no multiplier drawn yet") << 5 << 2 << 25 << 0 << 0 << 25 << 1 << false;
}

void TestWinDisplay::multipliedWildOnReel4()
{
    QFETCH(int, cell);
    QFETCH(int, specials);
    QFETCH(int, lines);
    QFETCH(int, wonLine);
    QFETCH(int, run);
    QFETCH(int, win);
    QFETCH(int, multiplier);
    QFETCH(bool, drawn);
    spin(kQuietStops);
    QVERIFY(machine().setLines(static_cast<qint16>(lines)));
    stageSeries(machine(), m_rig->rng, 0, 0);
    stageFreeSpin(machine(), m_rig->rng, win, static_cast<qint16>(multiplier));
    QCOMPARE(machine().wildmultiplier(), multiplier);
    SpinResult r = result();
    r.draw.specialcount = static_cast<qint16>(specials);
    r.draw.wildcell[reelOfCell(cell)] = static_cast<qint16>(cell);
    if (wonLine > 0) {
        r.pays.winningline[wonLine] = static_cast<qint16>(wonLine);
        r.pays.matchlength[wonLine] = static_cast<qint16>(run);
    }
    show(r);
    game().timers().timerwild->on();

    tick(game().timers().timerwild);

    QCOMPARE(!ui().flasher[cell]->isHidden(), drawn);
    QCOMPARE(!samePicture(ui().flasher[cell]->picture(), pictures().ImageList1.picture(10)), drawn);
}

// The wild of the last free spin turns on under the multiplier's sign after the series is collected; a
// press then refused for want of credit starts the turn and the pictures over it from their first: the
// pictures 1, 2, 3 and on are laid over it until the sign's block is reached again.
void TestWinDisplay::aRefusedPressTurnsTheMultipliedWildFromItsFirstPictures()
{
    restartWithCredit(100);
    clickSpin(kQuietStops);
    stageSeries(machine(), m_rig->rng, 0, 0);
    stageFreeSpin(machine(), m_rig->rng, 10, 3);
    SpinResult r = result();
    r.multiplier = {3, true};
    r.draw.specialcount = 1;
    r.draw.wildcell[3] = 8;
    show(r);
    while (machine().freespinmode())
        stageFreeSpin(machine(), m_rig->rng, 10, 3);
    QVERIFY(machine().collectSeries());
    GameTimer* timer = game().timers().timerwild;
    QVERIFY(timer->isOn());
    for (int t = 1; t <= 5; ++t)
        tick(timer);
    QVERIFY(samePicture(ui().flasher[8]->picture(), pictures().ImageList2.overlay(5, 23)));

    refusedPress();

    for (int t = 1; t <= 3; ++t) {
        tick(timer);
        QVERIFY2(samePicture(ui().flasher[8]->picture(), pictures().ImageList2.overlay(t, t)),
                 qPrintable(QStringLiteral("tick %1 should show frame %1 under picture %1").arg(t)));
    }
}

QTEST_MAIN(TestWinDisplay)
#include "tst_windisplay.moc"
