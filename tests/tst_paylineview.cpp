#include "fakes.h"
#include "playerinput.h"

#include "display/paylineview.h"
#include "game/autoplay.h"
#include "game/coinslot.h"
#include "game/freespins.h"
#include "game/linesandbets.h"
#include "game/spinchain.h"

#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include <vector>

using namespace vexo;
using namespace vexo::test;

namespace {

struct Ends {
    int x1, y1, x2, y2;
};

// A payline as the player sees it drawn, written out here so that a wrong drawing entry shows.
struct Drawn {
    QColor colour;
    std::vector<Ends> segments;
};

const Drawn kLine1 = {QColor(0, 255, 255), {{870, 3825, 11160, 3825}}};
const Drawn kLine2 = {QColor(0, 255, 0), {{870, 1920, 11160, 1920}}};
const Drawn kLine7 = {
    QColor(255, 0, 0),
    {{870, 6200, 4000, 6200}, {4000, 6200, 6000, 3850}, {6000, 3850, 8000, 6200}, {8000, 6200, 11160, 6200}}};
const Drawn kLine14 = {QColor(255, 192, 255),
                       {{870, 1420, 2000, 1420},
                        {2000, 1420, 4000, 3825},
                        {4000, 3825, 6000, 1860},
                        {6000, 1860, 8000, 3825},
                        {8000, 3825, 10100, 1420},
                        {11160, 1420, 10100, 1420}}};
const Drawn kLine19 = {QColor(255, 255, 0),
                       {{870, 6200, 2000, 6200},
                        {2000, 6200, 4000, 1860},
                        {4000, 1860, 6000, 5750},
                        {6000, 5750, 8000, 1860},
                        {8000, 1860, 10100, 6200},
                        {10100, 6200, 11160, 6200}}};
const Drawn kLine23 = {QColor(192, 0, 192),
                       {{870, 4600, 2000, 4600},
                        {2000, 4600, 4000, 5755},
                        {4000, 5750, 8000, 1890},
                        {8000, 1890, 10100, 4600},
                        {10100, 4600, 11160, 4600}}};
const Drawn kLine24 = {QColor(192, 0, 192), {{870, 1920, 6000, 1920}, {6000, 1890, 11160, 6500}}};
const Drawn kLine4 = {QColor(192, 0, 192), {{6000, 5750, 870, 870}, {6000, 5750, 11160, 870}}};

// Lines 4 and 19 win (25 lines at 1 coin).
constexpr Stops kLines4And19 = {2, 5, 4, 1, 1};
// Lines 17 and 23 win, and two scatters stand in view: 35 coins.
constexpr Stops kLinesAndScatters = {1, 4, 5, 7, 7};
// Specials on reels 3, 4 and 5: a series of free spins.
constexpr Stops kThreeSpecials = {1, 3, 1, 5, 7};

// The main window at rest with 25 lines and a bet of 1, sound on, the autoplay notice seen.
struct Table : Game {
    explicit Table(qint32 bank = 10000, bool sound = true) : Game(Player{bank, sound, false, true}) {}
    const PlayerRecord& record() { return machine().record(); }

    void spin(const Stops& stops)
    {
        script(stops);
        press(1);
    }
    void autoplaySpin(const Stops& stops)
    {
        script(stops);
        handle([this] { autoplay().autoplayon_MouseDown(); });
    }
    // The pointer moving onto a control's place on the window: whatever lies there gets the move.
    void pointerOver(QWidget* w) { player::moveTo(&v(), player::placeOf(w)); }
    void hover(int marker) { pointerOver(ui().lin[marker]); }
    // The way in: the pointer opens the menu, a click on VIEW PAYLINES.
    void enter()
    {
        pointerOver(ui().btnopenmenu);
        QVERIFY(!ui().menupic->isHidden());
        player::click(ui().viewpaylines);
    }
    // Where the player clicks: nothing of a series (its banners, its number) may lie over the way back.
    void leave()
    {
        QVERIFY(!ui().Btnreturn2game->isHidden());
        player::click(ui().Btnreturn2game);
    }
    void space() { player::type(&v(), Qt::Key_Space); }
    // Quiet free spins until the series has ended, as the timers play them.
    void finishSeries()
    {
        while (machine().freespinmode() && !QTest::currentTestFailed()) {
            tick(timers().Timerwincounter);
            tick(timers().tmrtick, 26);
            script(kQuietStops);
            tick(timers().Timerrespin);
        }
    }
    int visibleSegments()
    {
        int n = 0;
        for (int i = 1; i <= 6; ++i)
            n += segments()[i].visible ? 1 : 0;
        return n;
    }
    bool reelsShown() { return !ui().reels->isHidden(); }
    bool reelsHidden() { return ui().reels->isHidden(); }
    bool boxesHidden()
    {
        for (int cell = 1; cell <= 15; ++cell)
            if (!ui().flasher[cell]->isHidden())
                return false;
        return true;
    }
    // Every marker shown, and enabled or not as asked.
    bool markersShown(bool enabled)
    {
        for (int k = 1; k <= 26; ++k)
            if (!ui().lin[k]->isShown() || ui().lin[k]->isEnabled() != enabled)
                return false;
        return true;
    }

    // What the player can see and do, and which timers run.
    std::vector<int> snapshot()
    {
        std::vector<int> s;
        VexoControls& u = ui();
        for (QWidget* w : {static_cast<QWidget*>(u.panfreespin), static_cast<QWidget*>(u.takewin),
                           static_cast<QWidget*>(u.Btnreturn2game), static_cast<QWidget*>(u.menupic)})
            s.push_back(w->isHidden());
        s.push_back(u.reels->isHidden());
        for (int cell = 1; cell <= 15; ++cell)
            s.push_back(u.flasher[cell]->isHidden());
        for (int k = 1; k <= 26; ++k)
            s.insert(s.end(), {!u.lin[k]->isShown(), u.lin[k]->isEnabled()});
        for (int i = 1; i <= 6; ++i)
            s.push_back(segments()[i].visible);
        timers().forEach([&s](GameTimer* t) { s.push_back(t->isOn()); });
        s.insert(s.end(), {keyboard().keypreview(), autoplay().isOn()});
        return s;
    }
};

// Segments 1..N are the line's, in its colour; the rest are hidden.
void checkDrawn(Table& g, const Drawn& line)
{
    const int n = static_cast<int>(line.segments.size());
    for (int i = 1; i <= 6; ++i) {
        const LineSegment& s = g.segments()[i];
        if (i > n) {
            QVERIFY2(!s.visible, qPrintable(QStringLiteral("segment %1 is left over").arg(i)));
            continue;
        }
        const Ends& e = line.segments[i - 1];
        QVERIFY2(s.visible, qPrintable(QStringLiteral("segment %1").arg(i)));
        QCOMPARE(s.color, line.colour);
        QCOMPARE((std::array{s.x1, s.y1, s.x2, s.y2}), (std::array{e.x1, e.y1, e.x2, e.y2}));
    }
}

} // namespace

Q_DECLARE_METATYPE(Drawn)

class TestPaylineView : public QObject {
    Q_OBJECT
private slots:
    void hoverDrawsTheMarkersLine_data();
    void hoverDrawsTheMarkersLine();
    void nextHoverReplacesTheLine();
    void hoverFindsTheMarkersTheFlashSwitchedOff();
    void hoveredLineShowsWhereTheReelsStood();
    void outsideTheViewHoveringDrawsNothing_data();
    void outsideTheViewHoveringDrawsNothing();

    void entryPutsTheGameAway_data();
    void entryPutsTheGameAway();
    void returnBringsTheGameBack_data();
    void returnBringsTheGameBack();
    void lineFlashResumesItsLineAndStep();
    void twoVisitsLeaveWhatOneLeaves();

    void finishedSeriesCanStillBeCollected_data();
    void finishedSeriesCanStillBeCollected();
    void runningSeriesKeepsItsBarAndAutoplayAway();
    void spaceSpinsNothingOverTheOpenGamble();
    void seriesPlaysOnInTheView();
    void menuClickInsideASpinOpensNoHalfView();
};

void TestPaylineView::hoverDrawsTheMarkersLine_data()
{
    QTest::addColumn<int>("lineButton");
    QTest::addColumn<int>("marker");
    QTest::addColumn<Drawn>("line");
    QTest::newRow("second marker of line 1") << 5 << 26 << kLine1;
    QTest::newRow("marker 1") << 5 << 1 << kLine1;
    QTest::newRow("six segments, the last from the right") << 5 << 14 << kLine14;
    QTest::newRow("line 23 steps at X 4000") << 5 << 23 << kLine23;
    QTest::newRow("line 24 steps at X 6000") << 5 << 24 << kLine24;
    QTest::newRow("grey marker of a line not played") << 1 << 7 << kLine7;
}

void TestPaylineView::hoverDrawsTheMarkersLine()
{
    QFETCH(int, lineButton);
    QFETCH(int, marker);
    QFETCH(Drawn, line);
    Table g;
    g.handle([&] { g.linesAndBets().payline_MouseDown(lineButton); });
    g.handle([&] { g.linesAndBets().payline_MouseUp(lineButton); });
    g.enter();
    const auto sounds = g.sound.played.size();
    const int yields = g.yielder.count;

    g.hover(marker);

    checkDrawn(g, line);
    QCOMPARE(g.sound.played.size(), sounds);
    QCOMPARE(g.yielder.count, yields);
    // Moving back and forth over the marker changes nothing; neither does leaving it for the bare window.
    const auto drawn = g.snapshot();
    g.hover(marker);
    g.hover(marker);
    g.pointerOver(&g.v());
    QCOMPARE(g.snapshot(), drawn);
}

void TestPaylineView::nextHoverReplacesTheLine()
{
    Table g;
    g.enter();
    g.hover(14);
    checkDrawn(g, kLine14);

    g.hover(2);

    QCOMPARE(g.visibleSegments(), 1);
    QVERIFY(g.segments()[1].visible);
    QCOMPARE(g.segments()[1].color, QColor(0, 255, 0));
    QCOMPARE(g.segments()[1].y1, 1920);
    QCOMPARE(g.segments()[1].y2, 1920);
    checkDrawn(g, kLine2);
}

// The flash switches a marker off and on again, and the view shows every marker: each takes the pointer
// at its place as before.
void TestPaylineView::hoverFindsTheMarkersTheFlashSwitchedOff()
{
    Table g;
    g.spin(kLines4And19);
    while (g.ui().lin[4]->isShown() && !QTest::currentTestFailed())
        g.tick(g.timers().tmrlineflash);
    g.tick(g.timers().tmrlineflash);
    QVERIFY(g.ui().lin[4]->isShown());
    while (g.ui().lin[19]->isShown() && !QTest::currentTestFailed())
        g.tick(g.timers().tmrlineflash);
    g.enter();

    g.hover(4);
    checkDrawn(g, kLine4);
    g.hover(19);
    checkDrawn(g, kLine19);
}

// With the reels put away, a hovered line is painted across the place where they stand too.
void TestPaylineView::hoveredLineShowsWhereTheReelsStood()
{
    Table g;
    g.enter();
    QCoreApplication::processEvents();
    g.hover(2);
    QCoreApplication::processEvents();
    const QImage shown = g.v().screen()->grabWindow(g.v().winId()).toImage();
    // Line 2 runs straight across at 1920 twips; the middle of reel 3's window lies on it.
    const QRect reel3 = g.ui().reels->reelWindow(3).translated(g.ui().reels->pos());
    QCOMPARE(shown.pixelColor(reel3.center().x(), 1920 / 15).toRgb(), QColor(0, 255, 0));
}

void TestPaylineView::outsideTheViewHoveringDrawsNothing_data()
{
    QTest::addColumn<QString>("after");
    QTest::newRow("start-up") << QStringLiteral("start-up");
    QTest::newRow("the return") << QStringLiteral("return");
    QTest::newRow("a spin") << QStringLiteral("spin");
}

void TestPaylineView::outsideTheViewHoveringDrawsNothing()
{
    QFETCH(QString, after);
    Table g;
    if (after == QLatin1String("return")) {
        g.enter();
        g.hover(26);
        g.leave();
    } else if (after == QLatin1String("spin")) {
        g.enter();
        g.leave();
        g.spin(kQuietStops);
    }
    QVERIFY(g.markersShown(false));

    for (int k = 1; k <= 26; ++k) {
        g.hover(k);
        QVERIFY2(g.visibleSegments() == 0, qPrintable(QStringLiteral("marker %1 drew its line").arg(k)));
    }
}

void TestPaylineView::entryPutsTheGameAway_data()
{
    QTest::addColumn<bool>("sound");
    QTest::newRow("sound on") << true;
    QTest::newRow("sound off") << false;
}

void TestPaylineView::entryPutsTheGameAway()
{
    QFETCH(bool, sound);
    Table g(10000, sound);
    VexoControls& ui = g.ui();
    const VexoTimers& timers = g.timers();
    g.autoplaySpin(kLinesAndScatters);
    QCOMPARE(g.machine().thiswin(), 35);
    QVERIFY(g.autoplay().isOn());
    g.tick(timers.tmrlineflash, 2); // line 17 lit: its marker hidden, its boxes shown
    g.tick(timers.Timerscatters);
    QVERIFY(!ui.lin[17]->isShown() && g.visibleSegments() > 0 && !g.boxesHidden());
    for (GameTimer* t : {timers.tmrlineflash, timers.tmrautospin, timers.Timerscatters, timers.Timer4,
                         timers.tmrtick, timers.Timerwincounter})
        QVERIFY(t->isOn());
    const auto soundsBefore = g.sound.played.size();
    const int yields = g.yielder.count;

    g.enter();

    QCOMPARE(g.sound.played.size(), soundsBefore + (sound ? 1 : 0));
    if (sound)
        QCOMPARE(g.sound.played.back(), Sound::menuClick);
    QCOMPARE(g.yielder.count - yields, 3);
    for (GameTimer* t : {timers.tmrlineflash, timers.tmrautospin, timers.Timerscatters})
        QVERIFY(!t->isOn());
    // Autoplay only pauses; the animations, the clock and the count-up run on.
    QVERIFY(g.autoplay().isOn());
    for (GameTimer* t : {timers.Timer4, timers.tmrtick, timers.Timerwincounter, timers.tmrshowbuttons})
        QVERIFY(t->isOn());
    QCOMPARE(g.visibleSegments(), 0);
    QVERIFY(ui.panfreespin->isHidden());
    QVERIFY(g.reelsHidden());
    QVERIFY(g.boxesHidden());
    QVERIFY(g.markersShown(true));
    QVERIFY(!g.keyboard().keypreview());
    QVERIFY(!ui.Btnreturn2game->isHidden());
    QVERIFY(ui.menupic->isHidden());
    QVERIFY(ui.takewin->isHidden());

    // No autoplay spin comes while the view is open, however long the player looks.
    const auto draws = g.rng.draws.size();
    g.tick(timers.tmrtick, 40);
    g.tick(timers.tmrautospin, 3);
    QCOMPARE(g.rng.draws.size(), draws);
}

void TestPaylineView::returnBringsTheGameBack_data()
{
    QTest::addColumn<bool>("autoplay");
    QTest::newRow("autoplay on") << true;
    QTest::newRow("autoplay off") << false;
}

void TestPaylineView::returnBringsTheGameBack()
{
    QFETCH(bool, autoplay);
    Table g;
    VexoControls& ui = g.ui();
    const VexoTimers& timers = g.timers();
    if (autoplay)
        g.autoplaySpin(kLinesAndScatters);
    else
        g.spin(kLinesAndScatters);
    g.enter();
    g.hover(14);
    g.tick(timers.Timer4);
    const auto sounds = g.sound.played.size();
    const int yields = g.yielder.count;

    g.leave();

    QCOMPARE(g.sound.played.size(), sounds);
    QCOMPARE(g.yielder.count, yields);
    QVERIFY(timers.tmrlineflash->isOn());
    QCOMPARE(timers.tmrautospin->isOn(), autoplay);
    QCOMPARE(g.autoplay().isOn(), autoplay);
    // The scatter animation of the last spin does not come back.
    QVERIFY(!timers.Timerscatters->isOn());
    QCOMPARE(g.visibleSegments(), 0);
    QVERIFY(g.boxesHidden());
    QVERIFY(g.reelsShown());
    QVERIFY(!ui.panfreespin->isHidden());
    QVERIFY(g.keyboard().keypreview());
    QVERIFY(ui.Btnreturn2game->isHidden());
    QVERIFY(g.markersShown(false));
    QVERIFY(ui.menupic->isHidden());
    QVERIFY(ui.takewin->isHidden());

    // Under autoplay the next spin comes at the autoplay timer's first tick once the delay has passed.
    if (autoplay) {
        g.tick(timers.tmrtick, 15);
        g.script(kQuietStops);
        const auto draws = g.rng.draws.size();
        g.tick(timers.tmrautospin);
        QVERIFY(g.rng.draws.size() > draws);
    }
}

void TestPaylineView::lineFlashResumesItsLineAndStep()
{
    Table g;
    VexoControls& ui = g.ui();
    GameTimer* flash = g.timers().tmrlineflash;
    g.spin(kLines4And19);
    g.tick(flash, 2); // line 4, second tick: lit, its marker hidden
    QVERIFY(!ui.lin[4]->isShown());

    g.enter();
    QVERIFY(ui.lin[4]->isShown());
    g.hover(9);
    g.leave();

    // The rest of line 4's turn (off, lit, off), then line 19's turn begins lit.
    const std::array<bool, 3> rest = {false, true, false};
    for (bool lit : rest) {
        g.tick(flash);
        QCOMPARE(g.visibleSegments(), lit ? 2 : 0);
        QCOMPARE(g.segments()[1].color, kLine4.colour);
        QCOMPARE(!ui.lin[4]->isShown(), lit);
    }
    g.tick(flash);
    checkDrawn(g, kLine19);
    QVERIFY(!ui.lin[19]->isShown());
    QVERIFY(ui.lin[4]->isShown());
}

void TestPaylineView::twoVisitsLeaveWhatOneLeaves()
{
    Table once;
    once.spin(kLines4And19);
    once.enter();
    once.hover(14);
    once.leave();
    const auto afterOne = once.snapshot();

    Table twice;
    twice.spin(kLines4And19);
    twice.enter();
    twice.hover(3);
    twice.leave();
    twice.enter();
    twice.hover(26);
    twice.leave();
    QCOMPARE(twice.snapshot(), afterOne);

    // The menu reopened inside the view and the view entered again: one return still ends it.
    Table again;
    again.spin(kLines4And19);
    again.enter();
    again.hover(7);
    again.enter();
    again.leave();
    QCOMPARE(again.snapshot(), afterOne);

    // And the flash goes on from where it was in each of them alike.
    for (int t = 1; t <= 12; ++t) {
        for (Table* g : {&once, &twice, &again})
            g->tick(g->timers().tmrlineflash);
        QCOMPARE(twice.snapshot(), once.snapshot());
        QCOMPARE(again.snapshot(), once.snapshot());
    }
}

void TestPaylineView::finishedSeriesCanStillBeCollected_data()
{
    QTest::addColumn<int>("visits");
    QTest::newRow("one visit") << 1;
    QTest::newRow("entered twice, then back") << 2;
}

void TestPaylineView::finishedSeriesCanStillBeCollected()
{
    QFETCH(int, visits);
    Table g(500);
    VexoControls& ui = g.ui();
    g.spin(kThreeSpecials);
    g.tick(g.timers().tmrfrees, 20);
    g.finishSeries();
    QVERIFY(g.machine().seriesAwaitsCollect());
    QVERIFY(!ui.takewin->isHidden() && ui.takewin->isEnabled());
    const qint32 total = g.machine().freespinwin();
    const qint32 bank = g.machine().record().bank;
    QVERIFY(total > 0);

    // The menu is open to a finished series.
    for (int i = 0; i < visits; ++i) {
        g.enter();
        // Nothing of the series shows beside the way back.
        QVERIFY(ui.takewin->isHidden() && ui.freespinscompleted1->isHidden());
    }
    g.leave();

    QVERIFY(!ui.takewin->isHidden());
    QVERIFY(ui.takewin->isEnabled());
    QVERIFY(!ui.freespinscompleted1->isHidden());
    // The bar comes back with the collect, as it would have without the view.
    QVERIFY(ui.panfreespin->isHidden());
    // Keyboard spinning is on again, but a Space spends nothing over the total still to collect.
    QVERIFY(g.keyboard().keypreview());
    const auto draws = g.rng.draws.size();
    g.space();
    QCOMPARE(g.rng.draws.size(), draws);
    QCOMPARE(g.machine().record().bank, bank);

    QTest::mouseClick(ui.takewin, Qt::LeftButton);
    QCOMPARE(g.machine().record().bank, bank + total);
    QVERIFY(ui.takewin->isHidden());
    QVERIFY(!ui.panfreespin->isHidden());
}

void TestPaylineView::runningSeriesKeepsItsBarAndAutoplayAway()
{
    Table g;
    VexoControls& ui = g.ui();
    const VexoTimers& timers = g.timers();
    g.autoplaySpin(kThreeSpecials);
    QVERIFY(g.machine().freespinmode());
    QVERIFY(g.autoplay().isOn());
    QVERIFY(!timers.tmrautospin->isOn());
    QVERIFY(ui.panfreespin->isHidden());

    // The menu was open when the series began: the view is entered all the same.
    g.handle([&] { g.app->paylineView().viewpaylines_Click(); });
    g.leave();

    QVERIFY(ui.panfreespin->isHidden());
    QVERIFY(ui.takewin->isHidden());
    QVERIFY(!timers.tmrautospin->isOn());
    QVERIFY(timers.Timerrespin->isOn());
    QVERIFY(g.reelsShown());

    // The series runs to its end, which collects under autoplay and starts autoplay's timer itself.
    g.tick(timers.tmrfrees, 20);
    g.finishSeries();
    QVERIFY(!ui.panfreespin->isHidden());
    QVERIFY(timers.tmrautospin->isOn());
    QCOMPARE(g.machine().freespinstotal(), qint16(0));
}

void TestPaylineView::spaceSpinsNothingOverTheOpenGamble()
{
    Table g;
    VexoControls& ui = g.ui();
    g.spin(kLines4And19);
    QVERIFY(g.machine().thiswin() > 0);
    // A win at risk in the gamble panel, which stays over the empty reel area in the view.
    QTest::mouseClick(ui.doublebutton, Qt::LeftButton);
    QVERIFY(g.machine().gambleOpen());
    const qint32 bank = g.machine().record().bank;
    g.enter();
    QVERIFY(!ui.pandouble->isHidden());
    g.leave();
    QVERIFY(g.keyboard().keypreview());

    const auto draws = g.rng.draws.size();
    const int bets = g.sound.count(Sound::bet);
    g.space();

    QCOMPARE(g.rng.draws.size(), draws);
    QCOMPARE(g.sound.count(Sound::bet), bets);
    QCOMPARE(g.machine().record().bank, bank);
    QVERIFY(!ui.pandouble->isHidden());
}

void TestPaylineView::seriesPlaysOnInTheView()
{
    // A series under way when the view opens is not stopped: its free spins go on with the reels away,
    // and the return brings the reels back on the series as it stands.
    Table g;
    const VexoTimers& timers = g.timers();
    g.spin(kThreeSpecials);
    QVERIFY(g.machine().freespinmode());
    g.handle([&] { g.app->paylineView().viewpaylines_Click(); });
    g.tick(timers.Timerwincounter);
    g.tick(timers.tmrtick, 26);
    g.script(kQuietStops);
    g.tick(timers.Timerrespin);
    QCOMPARE(g.machine().freespinsplayed(), qint16(2));
    QVERIFY(g.reelsHidden());
    QVERIFY(g.ui().panfreespin->isHidden());

    g.leave();
    QVERIFY(g.reelsShown());
    QVERIFY(g.ui().panfreespin->isHidden());
    QVERIFY(timers.Timerrespin->isOn());
}

void TestPaylineView::menuClickInsideASpinOpensNoHalfView()
{
    Table g;
    VexoControls& ui = g.ui();
    g.pointerOver(ui.btnopenmenu);
    // The click arrives while the spin yields before its reset.
    g.yielder.at(1, [&] { QTest::mouseClick(ui.viewpaylines, Qt::LeftButton); });
    g.spin(kLines4And19);

    QVERIFY(g.reelsShown());
    QVERIFY(!ui.panfreespin->isHidden());
    QVERIFY(ui.Btnreturn2game->isHidden());
    QVERIFY(g.timers().tmrlineflash->isOn());
    QVERIFY(g.keyboard().keypreview());
    QVERIFY(!ui.menupic->isHidden());

    // Clicked again once the reels rest, the view opens whole and its markers answer the pointer.
    QTest::mouseClick(ui.viewpaylines, Qt::LeftButton);
    QVERIFY(g.reelsHidden());
    QVERIFY(!g.timers().tmrlineflash->isOn());
    g.hover(2);
    checkDrawn(g, kLine2);
}

QTEST_MAIN(TestPaylineView)
#include "tst_paylineview.moc"
