/*
 * Drives a slot machine's free-spin series through Game. Scripted random draws supply the reel
 * stops, the multiplier draws and the payout, and timers are ticked by hand. The Table helper
 * scripts one spin at a time and replays what the timers do between free spins. Each test steps
 * from an award through the banner and the series to its end, checking meters, sounds, widget
 * states and the saved record. Between spins the order is fixed: the win count-up timer, 26 rest
 * ticks, then the respin timer. The last tests cover collecting the total by hand or under
 * autoplay, and refusing to spin while it waits.
 */
#include "fakes.h"
#include "playerinput.h"

#include "common/multiplier.h"

#include <QTest>

#include <cmath>

using namespace vexo;
using namespace vexo::test;

// Lets Stops travel through QTest data columns; addColumn and QFETCH need the type registered as a
// metatype.
Q_DECLARE_METATYPE(Stops)

class TestFreeSpins : public QObject {
    Q_OBJECT
private slots:
    // Each *_data slot fills rows that QTest feeds, one at a time, to the slot of the same name
    // without the suffix.
    void seriesPlaysItsSpinsAndEndsOnTheLast_data();
    void seriesPlaysItsSpinsAndEndsOnTheLast();
    void awardDuringASeriesAddsSpins_data();
    void awardDuringASeriesAddsSpins();
    void multiplierTable_data();
    void multiplierTable();
    void multiplierDraws_data();
    void multiplierDraws();
    void bannerBlinksThenGivesWayToTheSpinsLeft();
    void spinsLeftWellComesAndGoesWithTheNumber();
    void spinsLeftNumberStandsInTheMiddleOfItsWell_data();
    void spinsLeftNumberStandsInTheMiddleOfItsWell();
    void nextFreeSpinWaitsForTheReelsToRest_data();
    void nextFreeSpinWaitsForTheReelsToRest();
    void collectByHand();
    void collectUnderAutoplayLeavesTheTotalStanding();
    void uncollectedTotalIsNeverLost();
};

// Specials on reels 3, 4 and 5 (no wild, no line win): 3 specials pay 5 x 25.
static constexpr Stops kThreeSpecials = {1, 3, 1, 5, 7};
// ... and reel 2: 10 x 25.
static constexpr Stops kFourSpecials = {1, 7, 1, 5, 7};
// ... and reel 1: 20 x 25.
static constexpr Stops kFiveSpecials = {10, 7, 1, 5, 7};
// 6 coins on 25 lines, nothing special.
static constexpr Stops kSmallWin = {2, 3, 2, 1, 1};
// A wild in the middle of reel 2, nothing else.
static constexpr Stops kWildOnReel2 = {1, 1, 2, 1, 1};

namespace {

// The main window at rest with 25 lines and a bet of 1, sound on.
struct Table : Game {
    // The bank defaults to 10000 credits; the awarding spin at bet 1 costs 25 of them, hence the
    // 10000 - 25 checks below.
    explicit Table(qint32 bank = 10000) : Game(Player{bank, true, false, true}) {}

    // Draws of one spin: the five stops, the multiplier draws, the payout draw (the result stands).
    void script(const Stops& stops, const QList<int>& multipliers = {})
    {
        // Stops go first in reel order, then any multiplier draws, then the payout draw of 1, so
        // the script is consumed in the order the spin asks for it.
        rng.push({stops[0], stops[1], stops[2], stops[3], stops[4]});
        rng.script.insert(rng.script.end(), multipliers.begin(), multipliers.end());
        rng.push({1});
    }
    // k is the bet button: buttons 1, 4, 5 and 6 give bets per line of 1, 5, 10 and 20 (see
    // nextFreeSpinWaitsForTheReelsToRest).
    void press(int k, const Stops& stops)
    {
        script(stops);
        Game::press(k);
    }
    // What the timers do between two free spins: the count-up hands over, the reels rest for 26 ticks,
    // and the free-spin run presses.
    void nextFreeSpin(const Stops& stops, const QList<int>& multipliers = {})
    {
        QVERIFY(machine().freespinmode());
        tick(timers().Timerwincounter);
        // 26 is the first count that lets the respin go: after 25 the respin timer fires but draws
        // nothing.
        tick(timers().tmrtick, 26);
        QVERIFY(timers().Timerrespin->isOn());
        script(stops, multipliers);
        // Counting draws around the respin tick proves the timer really started a spin.
        const size_t drawsBefore = rng.draws.size();
        tick(timers().Timerrespin);
        QVERIFY(rng.draws.size() > drawsBefore);
    }
    // Quiet free spins until the series has ended; the last one shows `last`.
    void finishSeries(const Stops& last = kQuietStops)
    {
        // QVERIFY inside nextFreeSpin returns only from that helper, so without the
        // currentTestFailed check a failed step could loop forever. The spin that brings played up
        // to total is the one that shows `last`.
        while (machine().freespinmode() && !QTest::currentTestFailed())
            nextFreeSpin(machine().freespinsplayed() + 1 == machine().freespinstotal() ? last : kQuietStops);
    }
    // One multiplier draw records 25 in rng.draws (see multiplierTable), so counting 25s counts
    // multiplier draws; callers clear draws first so earlier ones don't count.
    int multiplierDraws() const { return int(std::count(rng.draws.begin(), rng.draws.end(), 25)); }
    bool disabled(std::initializer_list<QWidget*> widgets)
    {
        // True only when no listed widget is enabled; an empty list also gives true.
        return std::none_of(widgets.begin(), widgets.end(), [](QWidget* w) { return w->isEnabled(); });
    }
};

QString text(const QLabel* label)
{
    return label->text();
}

} // namespace

void TestFreeSpins::seriesPlaysItsSpinsAndEndsOnTheLast_data()
{
    QTest::addColumn<Stops>("award");
    QTest::addColumn<int>("spins");
    QTest::addColumn<int>("awardWin");
    // awardWin is 5, 10 or 20 times 25 lines. spins includes the awarding spin, which already
    // counts as played 1, so 11 leaves 10 to play.
    QTest::newRow("3 specials") << kThreeSpecials << 11 << 125;
    QTest::newRow("4 specials") << kFourSpecials << 16 << 250;
    QTest::newRow("5 specials") << kFiveSpecials << 21 << 500;
}

void TestFreeSpins::seriesPlaysItsSpinsAndEndsOnTheLast()
{
    QFETCH(Stops, award);
    QFETCH(int, spins);
    QFETCH(int, awardWin);
    Table g;
    VexoControls& ui = g.ui();

    g.press(1, award);
    QVERIFY(g.machine().freespinmode());
    QCOMPARE(g.machine().freespinstotal(), spins);
    QCOMPARE(g.machine().freespinsplayed(), 1);
    QCOMPARE(g.machine().freespinwin(), awardWin);
    QCOMPARE(text(ui.LABWIN), QString::number(awardWin));
    QCOMPARE(text(ui.Lblcurrentwin), QString::number(awardWin));
    QVERIFY(!ui.Lblcurrentwin->isHidden() && ui.lbllast->isHidden());
    // The awarding spin's win waits in the series total, not in the credit.
    QCOMPARE(g.machine().record().bank, 10000 - 25);
    // howmanyspins counts awards: it is 1 here and 2 after a second award in
    // awardDuringASeriesAddsSpins.
    QCOMPARE(g.machine().record().howmanyspins, 1);
    QCOMPARE(g.sound.count(Sound::seriesAwarded), 1);
    QCOMPARE(g.sound.played.back(), looped(Sound::freeSpinMusic));
    QVERIFY(g.timers().Timerrespin->isOn() && g.timers().tmrfrees->isOn());
    QVERIFY(!g.timers().tmrautospin->isOn());
    // keypreview stays off through the series; after a hand collect it is back on and Space spins
    // again.
    QVERIFY(!g.keyboard().keypreview());
    QVERIFY(g.disabled({ui.doublebutton, ui.autoplayoff, ui.btnoptions}));

    // After 20 banner ticks the number counts the spin about to start as gone: total 11 with 1
    // played reads 9, and after the next spin (played 2) it still reads 9.
    g.tick(g.timers().tmrfrees, 20);
    QCOMPARE(text(ui.spinsleft), QString::number(spins - 2));

    // These spins - 1 spins bring played up to spins; after each one the number reads total minus
    // played.
    for (int spin = 1; spin <= spins - 1; ++spin) {
        QCOMPARE(g.sound.count(Sound::seriesCompleted), 0);
        g.nextFreeSpin(kQuietStops);
        QCOMPARE(text(ui.spinsleft), QString::number(spins - 1 - spin));
        QCOMPARE(g.machine().freespinsplayed(), spin + 1);
        if (spin < spins - 1) {
            QVERIFY(g.machine().freespinmode());
            QVERIFY(!ui.spinsleft->isHidden());
            QVERIFY(ui.takewin->isHidden());
        }
    }

    // The spin that makes played equal total ends the series; the win then waits behind takewin,
    // and the bank has lost only the 25 paid.
    QVERIFY(!g.machine().freespinmode());
    QCOMPARE(g.sound.count(Sound::seriesCompleted), 1);
    QCOMPARE(g.sound.played.back(), Sound::seriesCompleted);
    QVERIFY(!ui.freespinscompleted1->isHidden());
    QVERIFY(ui.ctrlfreesleft1->isHidden() && ui.spinsleft->isHidden());
    QVERIFY(!ui.takewin->isHidden() && ui.takewin->isEnabled());
    QVERIFY(!g.timers().Timerrespin->isOn());
    QVERIFY(ui.btnoptions->isEnabled());
    QCOMPARE(text(ui.LABWIN), QString::number(awardWin));
    QCOMPARE(g.machine().record().bank, 10000 - 25);
    // games stays 1: free spins add no game to the record.
    QCOMPARE(g.machine().record().games, 1);
}

void TestFreeSpins::awardDuringASeriesAddsSpins_data()
{
    QTest::addColumn<Stops>("award");
    QTest::addColumn<int>("spins");
    QTest::addColumn<int>("awardWin");
    // A second award adds what a first would: 11 + 11 = 22, 11 + 16 = 27.
    QTest::newRow("3 specials") << kThreeSpecials << 22 << 125;
    QTest::newRow("4 specials") << kFourSpecials << 27 << 250;
}

void TestFreeSpins::awardDuringASeriesAddsSpins()
{
    QFETCH(Stops, award);
    QFETCH(int, spins);
    QFETCH(int, awardWin);
    Table g;
    VexoControls& ui = g.ui();
    // The awarding spin (played 1) and four quiet spins make the award at the next step the sixth
    // spin played.
    g.press(1, kThreeSpecials);
    g.tick(g.timers().tmrfrees, 20);
    for (int spin = 1; spin <= 4; ++spin)
        g.nextFreeSpin(kQuietStops);
    // Clearing the list leaves only what the second award plays for the sound checks below.
    g.sound.played.clear();

    g.nextFreeSpin(award);
    QCOMPARE(g.machine().freespinstotal(), spins);
    QCOMPARE(g.machine().freespinsplayed(), 6);
    QCOMPARE(g.machine().freespinwin(), 125 + awardWin);
    QCOMPARE(text(ui.LABWIN), QString::number(125 + awardWin));
    QCOMPARE(g.machine().record().howmanyspins, 2);
    // The series goes on: no opening sound, and the music is not started again.
    QCOMPARE(g.sound.count(Sound::seriesAwarded), 0);
    QCOMPARE(g.sound.count(looped(Sound::freeSpinMusic)), 0);
    QVERIFY(g.timers().tmrfrees->isOn());
    // The number hides until the new banner's 20 ticks have run, then reads total - 1 - 6, e.g. 22
    // - 7 = 15.
    QVERIFY(ui.ctrlfreesleft1->isHidden() && ui.spinsleft->isHidden());

    g.tick(g.timers().tmrfrees, 20);
    QVERIFY(!ui.ctrlfreesleft1->isHidden());
    QCOMPARE(text(ui.spinsleft), QString::number(spins - 1 - 6));

    // This leaves played at spins - 1, so the next spin closes the series.
    for (int played = 6; played < spins - 1; ++played)
        g.nextFreeSpin(kQuietStops);
    QVERIFY(g.machine().freespinmode());
    g.nextFreeSpin(kQuietStops);
    QVERIFY(!g.machine().freespinmode());
    QCOMPARE(g.machine().freespinsplayed(), spins);
    QCOMPARE(g.sound.count(Sound::seriesCompleted), 1);
}

void TestFreeSpins::multiplierTable_data()
{
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("picture");
    // Rows test the first and last draw of each band; picture is what multiplierSignEnd returns
    // for the factor.
    QTest::newRow("1") << 1 << 10 << 34;
    QTest::newRow("2") << 2 << 5 << 30;
    QTest::newRow("5") << 5 << 5 << 30;
    QTest::newRow("6") << 6 << 3 << 26;
    QTest::newRow("14") << 14 << 3 << 26;
    QTest::newRow("15") << 15 << 2 << 22;
    QTest::newRow("25") << 25 << 2 << 22;
}

void TestFreeSpins::multiplierTable()
{
    QFETCH(int, draw);
    QFETCH(int, factor);
    QFETCH(int, picture);
    ScriptedRng rng;
    rng.push({draw});
    QCOMPARE(drawMultiplier(rng), factor);
    // Whatever value the script returns, the single draw records 25.
    QCOMPARE(rng.draws, std::vector<int>{25});
    QCOMPARE(multiplierSignEnd(factor), picture);
}

void TestFreeSpins::multiplierDraws_data()
{
    QTest::addColumn<Stops>("stops");
    QTest::addColumn<QList<int>>("multipliers"); // the draws the spin makes, in order
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("win"); // already multiplied
    // Before each case a free spin with a wild on reel 2 has drawn a factor of 3.
    QTest::newRow("no wild: the factor stays") << kSmallWin << QList<int>{} << 3 << 18;
    QTest::newRow("wild on reel 2") << kWildOnReel2 << QList<int>{1} << 10 << 0;
    QTest::newRow("wild on reel 3, no line") << Stops{1, 3, 10, 1, 1} << QList<int>{2} << 5 << 0;
    QTest::newRow("wild on reel 3 with 3 of a kind: two draws, the last counts")
        << Stops{1, 3, 9, 1, 1} << QList<int>{1, 15} << 2 << 30;
    QTest::newRow("wild on reel 3 with 3 of a kind, the other way round")
        << Stops{1, 3, 9, 1, 1} << QList<int>{15, 1} << 10 << 150;
    QTest::newRow("wild at the top of reel 4 with 4 of a kind")
        << Stops{1, 3, 20, 11, 2} << QList<int>{5} << 5 << 250;
    // A reel-4 wild in a 3-of-a-kind, or alone, makes no draw and keeps factor 3: 15 x 3 = 45.
    QTest::newRow("wild on reel 4 with 3 of a kind only") << Stops{1, 3, 20, 9, 1} << QList<int>{} << 3 << 45;
    QTest::newRow("wild on reel 4 alone") << Stops{1, 3, 2, 9, 1} << QList<int>{} << 3 << 0;
    QTest::newRow("wild on reel 4 with a scatter") << Stops{1, 3, 1, 9, 1} << QList<int>{25} << 2 << 50;
    QTest::newRow("wilds on reels 3 and 4 with 4 of a kind: three draws")
        << Stops{1, 3, 9, 11, 2} << QList<int>{1, 1, 15} << 2 << 150;
}

void TestFreeSpins::multiplierDraws()
{
    QFETCH(Stops, stops);
    QFETCH(QList<int>, multipliers);
    QFETCH(int, factor);
    QFETCH(int, win);
    Table g;
    // The series starts at factor 1; the wild on reel 2 with draw 6 sets 3, the base every data
    // row assumes.
    g.press(1, kThreeSpecials);
    QCOMPARE(g.machine().wildmultiplier(), 1);
    g.nextFreeSpin(kWildOnReel2, {6});
    QCOMPARE(g.machine().wildmultiplier(), 3);
    const qint32 totalBefore = g.machine().freespinwin();
    g.rng.draws.clear();

    g.nextFreeSpin(stops, multipliers);

    QCOMPARE(g.multiplierDraws(), int(multipliers.size()));
    // An empty script shows the spin used every scripted draw, down to the payout draw.
    QVERIFY(g.rng.script.empty());
    QCOMPARE(g.machine().wildmultiplier(), factor);
    QCOMPARE(g.machine().thiswin(), win);
    QCOMPARE(g.machine().freespinwin(), totalBefore + win);
    QCOMPARE(text(g.ui().Lblcurrentwin), QString::number(win));
}

void TestFreeSpins::bannerBlinksThenGivesWayToTheSpinsLeft()
{
    Table g;
    VexoControls& ui = g.ui();
    // The banner's resting place is (109, 493): 1640 / 15 rounds to 109 and 7400 / 15 rounds to
    // 493.
    const QPoint slidIn(int(std::lround(1600 * 1.025 / 15)), int(std::lround(7400 / 15.0)));
    // Nothing may run while the banner slides: whenever the award lets events run, it is in place.
    std::vector<QPoint> seenAtYields;
    // Runs at each yield the award makes, recording the banner's position while it shows.
    g.yielder.everyYield = [&] {
        if (!ui.ctlfrees1->isHidden())
            seenAtYields.push_back(ui.ctlfrees1->pos());
    };
    g.press(1, kThreeSpecials);
    g.yielder.everyYield = nullptr;
    QVERIFY(!seenAtYields.empty());
    for (const QPoint& p : seenAtYields)
        QCOMPARE(p, slidIn);
    // Pauses were taken during the award, yet no yield saw the banner out of place.
    QVERIFY(!g.sleeper.pauses.empty());
    QVERIFY(!ui.ctlfrees1->isHidden());

    for (int tick = 1; tick <= 19; ++tick) {
        g.tick(g.timers().tmrfrees);
        // The banner blinks on a four-tick cycle: hidden on ticks 1, 4, 5, 8 and so on, shown on
        // 2, 3, 6, 7 and so on, so tick 19 still shows it.
        const bool visible = tick % 4 == 2 || tick % 4 == 3;
        QVERIFY2(ui.ctlfrees1->isHidden() != visible, qPrintable(QStringLiteral("tick %1").arg(tick)));
        QVERIFY(ui.ctrlfreesleft1->isHidden() && ui.spinsleft->isHidden());
        QVERIFY(g.timers().tmrfrees->isOn());
    }
    // Tick 20 ends the blink: banner gone, timer off, and the number shown.
    g.tick(g.timers().tmrfrees);
    QVERIFY(ui.ctlfrees1->isHidden());
    QVERIFY(!g.timers().tmrfrees->isOn());
    QVERIFY(!ui.ctrlfreesleft1->isHidden());
    QVERIFY(!ui.spinsleft->isHidden());
    QCOMPARE(text(ui.spinsleft), QStringLiteral("9"));

    // The next award runs the banner from its start again.
    for (int spin = 1; spin <= 2; ++spin)
        g.nextFreeSpin(kQuietStops);
    // This award is the fourth spin played (1 + 2 quiet + this one) and raises total to 22. The
    // blink restarts, so after 20 ticks the number reads 22 - 1 - 4 = 17.
    g.nextFreeSpin(kThreeSpecials);
    QVERIFY(!ui.ctlfrees1->isHidden());
    g.tick(g.timers().tmrfrees);
    QVERIFY(ui.ctlfrees1->isHidden());
    g.tick(g.timers().tmrfrees);
    QVERIFY(!ui.ctlfrees1->isHidden());
    g.tick(g.timers().tmrfrees, 18);
    QVERIFY(ui.ctlfrees1->isHidden());
    QCOMPARE(text(ui.spinsleft), QString::number(22 - 1 - 4));
}

// The dark well behind the number is never seen empty, and the number never stands without it.
void TestFreeSpins::spinsLeftWellComesAndGoesWithTheNumber()
{
    Table g;
    VexoControls& ui = g.ui();
    int apart = 0;
    // apart counts every check where the well and the number differ in visibility; it runs at each
    // yield of the award and after each banner tick.
    const auto check = [&] { apart += ui.spinswell->isHidden() != ui.spinsleft->isHidden(); };
    g.yielder.everyYield = check;
    g.press(1, kThreeSpecials);
    for (int tick = 1; tick <= 20; ++tick) {
        g.tick(g.timers().tmrfrees);
        check();
    }
    QVERIFY(!ui.spinswell->isHidden());
    QVERIFY(ui.spinswell->geometry().contains(ui.spinsleft->geometry()));
    g.finishSeries();
    check();
    QVERIFY(ui.spinswell->isHidden());
    QCOMPARE(apart, 0);
}

void TestFreeSpins::spinsLeftNumberStandsInTheMiddleOfItsWell_data()
{
    QTest::addColumn<QString>("number");
    QTest::newRow("one digit") << QStringLiteral("9");
    QTest::newRow("two digits") << QStringLiteral("20");
}

void TestFreeSpins::spinsLeftNumberStandsInTheMiddleOfItsWell()
{
    QFETCH(QString, number);
    Game g;
    VexoControls& ui = g.ui();
    setCaption(ui.spinsleft, number);
    const QRect well = ui.spinswell->geometry();
    QImage image(well.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Offsetting by the label's position less the well's corner draws the caption where it sits
    // inside the well.
    ui.spinsleft->render(&image, ui.spinsleft->pos() - well.topLeft(), {}, {});
    QRect ink;
    // Unites one-pixel rects of every pixel with any alpha; the default QRect is null, so the
    // first pixel found starts the box.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    // Centres may differ by up to 2 pixels sideways and 4 up or down.
    const QPointF off = QRectF(ink).center() - QRectF(image.rect()).center();
    QVERIFY2(std::abs(off.x()) <= 2 && std::abs(off.y()) <= 4,
             qPrintable(QStringLiteral("off the middle by %1, %2").arg(off.x()).arg(off.y())));
}

void TestFreeSpins::nextFreeSpinWaitsForTheReelsToRest_data()
{
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("button");
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("5") << 5 << 4;
    QTest::newRow("10") << 10 << 5;
    QTest::newRow("20") << 20 << 6;
}

void TestFreeSpins::nextFreeSpinWaitsForTheReelsToRest()
{
    QFETCH(int, bet);
    QFETCH(int, button);
    // The award at bet 20 costs 25 x 20 = 500 of the 100000 bank.
    Table g(100000);
    VexoControls& ui = g.ui();
    g.press(button, kThreeSpecials);
    QCOMPARE(g.machine().betperline(), bet);
    g.tick(g.timers().tmrfrees, 20);
    g.tick(g.timers().Timerwincounter);
    QVERIFY(g.timers().Timerrespin->isOn());

    // After 25 rest ticks the respin tick draws nothing and leaves the rest clock at 25.
    g.tick(g.timers().tmrtick, 25);
    QCOMPARE(g.restClock().ticks(), 25);
    const size_t drawsBefore = g.rng.draws.size();
    g.tick(g.timers().Timerrespin);
    QCOMPARE(g.rng.draws.size(), drawsBefore);
    QCOMPARE(g.restClock().ticks(), 25);

    // The 26th tick lets the respin through. Showing all bet buttons and registering a credit
    // first means the checks below see only what the free spin changes.
    g.tick(g.timers().tmrtick);
    for (int k = 1; k <= 6; ++k)
        ui.pplay[k]->setShown(true);
    g.keyboard().creditInserted(); // as a coin tick would leave it
    g.script(kQuietStops);
    g.tick(g.timers().Timerrespin);
    // Six draws: five stops and the payout draw, with no multiplier.
    QCOMPARE(g.rng.draws.size(), drawsBefore + 6);
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(ui.pplay[k]->isShown(), k != button);
    QCOMPARE(g.machine().betperline(), bet);
    QCOMPARE(g.machine().freespinsplayed(), 2);
    QCOMPARE(text(ui.spinsleft), QStringLiteral("9"));
    QVERIFY(!g.keyboard().keypreview());
    // Only the awarding spin was charged: bet 5 leaves 100000 - 125.
    QCOMPARE(g.machine().record().bank, 100000 - 25 * bet);
}

void TestFreeSpins::collectByHand()
{
    Table g(500);
    VexoControls& ui = g.ui();
    g.press(1, kThreeSpecials);
    g.tick(g.timers().tmrfrees, 20);
    // The last spin shows kSmallWin, so the total is 125 + 6 = 131, or $ 1.31.
    g.finishSeries(kSmallWin);
    QCOMPARE(g.machine().freespinwin(), 131);
    QCOMPARE(text(ui.LABWIN), QStringLiteral("131"));
    QCOMPARE(text(ui.lblwin), QStringLiteral("$ 1.31"));
    QCOMPARE(text(ui.Lblcurrentwin), QStringLiteral("6"));
    QVERIFY(ui.takewin->isEnabled());
    g.sound.played.clear();

    ui.takewin->click();

    QCOMPARE(g.sound.played, QList<Played>{Sound::seriesCollected});
    QCOMPARE(text(ui.LABWIN), QStringLiteral("131"));
    QCOMPARE(text(ui.lblwin), QStringLiteral("$ 1.31"));
    // The bank gets the total: 500 - 25 + 131 = 606, shown as $ 6.06.
    QCOMPARE(g.machine().record().bank, 475 + 131);
    QCOMPARE(text(ui.PANELBANK), QStringLiteral("606"));
    QCOMPARE(text(ui.Lblcredit), QStringLiteral("$ 6.06"));
    // The total moves to lastfreespinwin, and the series counters go back to 0.
    QCOMPARE(g.machine().lastfreespinwin(), 131);
    QCOMPARE(g.machine().freespinwin(), 0);
    QCOMPARE(g.machine().freespinstotal(), 0);
    QCOMPARE(g.machine().freespinsplayed(), 0);
    for (int k = 1; k <= 6; ++k)
        QVERIFY(ui.pplay[k]->isEnabled());
    for (int k = 1; k <= 5; ++k)
        QVERIFY(ui.payline[k]->isEnabled());
    QVERIFY(ui.coinsin->isEnabled() && ui.notes->isEnabled() && ui.btnoptions->isEnabled());
    QVERIFY(ui.autoplayon->isEnabled() && ui.autoplayon->isShown());
    QVERIFY(ui.doublebutton->isEnabled() && ui.doublebutton->isShown());
    QVERIFY(ui.takewin->isHidden() && !ui.takewin->isEnabled());
    QVERIFY(ui.freespinscompleted1->isHidden() && ui.spinsleft->isHidden());
    QVERIFY(!ui.panfreespin->isHidden() && !ui.lbllast->isHidden() && ui.Lblcurrentwin->isHidden());
    QVERIFY(!g.timers().tmrautospin->isOn());
    QVERIFY(!g.timers().Timerwincounter->isOn());
    QVERIFY(g.keyboard().keypreview());

    // Space spins again, as a paid spin.
    g.script(kQuietStops);
    player::type(&g.v(), Qt::Key_Space);
    // 606 - 25: the Space spin is charged like any paid spin.
    QCOMPARE(g.machine().record().bank, 606 - 25);
}

void TestFreeSpins::collectUnderAutoplayLeavesTheTotalStanding()
{
    Table g;
    VexoControls& ui = g.ui();
    g.script(kThreeSpecials);
    // The spin is scripted first because the click starts autoplay's first spin at once, and that
    // spin awards the series.
    player::click(ui.autoplayon, Qt::LeftButton);
    QVERIFY(g.autoplay().isOn());
    QVERIFY(g.machine().freespinmode());
    QVERIFY(!g.timers().tmrautospin->isOn());
    g.tick(g.timers().tmrfrees, 20);
    g.finishSeries(kSmallWin);

    // Collected inside the last spin's evaluation: the completion sound, then the collect's.
    QVERIFY(!g.machine().freespinmode());
    QCOMPARE(g.sound.played.back(), Sound::seriesCollected);
    QCOMPARE(g.sound.played.at(g.sound.played.size() - 2), Sound::seriesCompleted);
    // 10000 - 25 + 131 = 10106, credited with no click on takewin.
    QCOMPARE(g.machine().record().bank, 10000 - 25 + 131);
    QCOMPARE(text(ui.PANELBANK), QStringLiteral("10106"));
    QCOMPARE(g.machine().lastfreespinwin(), 131);
    QCOMPARE(g.machine().freespinstotal(), 0);
    QVERIFY(ui.takewin->isHidden() && ui.freespinscompleted1->isHidden());
    QVERIFY(!ui.doublebutton->isEnabled());
    QVERIFY(!ui.btnoptions->isEnabled());
    QVERIFY(!ui.autoplayon->isShown());
    QVERIFY(ui.autoplayoff->isEnabled());
    QVERIFY(!g.keyboard().keypreview());
    // The total stands in the win meter: no count-up runs over it.
    QVERIFY(!g.timers().Timerwincounter->isOn());
    QCOMPARE(text(ui.LABWIN), QStringLiteral("131"));
    QCOMPARE(text(ui.lblwin), QStringLiteral("$ 1.31"));
    // Even three count-up ticks leave the meter at 131.
    g.tick(g.timers().Timerwincounter, 3);
    QCOMPARE(text(ui.LABWIN), QStringLiteral("131"));

    // Autoplay goes on with a paid spin after its delay.
    QVERIFY(g.timers().tmrautospin->isOn());
    g.tick(g.timers().tmrtick, 15);
    g.script(kQuietStops);
    g.tick(g.timers().tmrautospin);
    // After 15 rest ticks the autospin tick makes a paid spin: 10106 - 25 = 10081.
    QCOMPARE(g.machine().record().bank, 10000 - 25 + 131 - 25);
    QVERIFY(g.autoplay().isOn());
}

void TestFreeSpins::uncollectedTotalIsNeverLost()
{
    Table g;
    VexoControls& ui = g.ui();
    g.press(1, kThreeSpecials);
    g.tick(g.timers().tmrfrees, 20);
    g.finishSeries(kSmallWin);
    // Without autoplay the total waits for takewin and spinning is refused.
    QVERIFY(g.machine().seriesAwaitsCollect());
    QVERIFY(!g.machine().maySpin());
    const size_t drawsBefore = g.rng.draws.size();

    // Every presser is refused while the total waits.
    g.script(kQuietStops);
    // A spin is scripted so that any presser that got through would make draws, and the draw count
    // would catch it.
    g.keyboard().creditInserted();
    player::click(ui.pplay[2], Qt::LeftButton);
    player::click(ui.autoplayon, Qt::LeftButton);
    player::type(&g.v(), Qt::Key_Space);
    g.tick(g.timers().tmrtick, 30);
    g.tick(g.timers().Timerrespin);
    g.tick(g.timers().tmrautospin);
    QCOMPARE(g.rng.draws.size(), drawsBefore);
    QCOMPARE(g.machine().freespinwin(), 131);
    QCOMPARE(g.machine().record().bank, 10000 - 25);

    // Leaving the game credits it before the record is written.
    g.window().requestExit();
    QVERIFY(g.exitDone());
    // The stored bank 10106 is 10000 - 25 + 131: the waiting total was credited on exit.
    QCOMPARE(g.store.values.value(QStringLiteral("player1/bank")), QStringLiteral("10106"));
}

// QTEST_MAIN builds the application and runs each private slot; the moc include below is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestFreeSpins)
#include "tst_freespins.moc"
