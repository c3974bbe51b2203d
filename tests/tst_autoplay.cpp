/*
 * Drives the slot game's autoplay and Space-key spinning through the test fakes, and checks what
 * the player sees and pays. Each test builds a Table over a fresh Game and queues reel stops with
 * script() before each spin it expects. It then clicks buttons, types keys or fires timers one
 * tick at a time, and reads the bank, the RNG draw count, stored settings, sounds and which
 * controls are enabled. Yielder hooks run a lambda at a numbered yield inside a spin or timer
 * tick, so a click or key can land mid-spin. The bank starts at 10000 unless passed in, and a spin
 * at bet 1 costs 25 coins.
 */
#include "fakes.h"
#include "playerinput.h"

#include <QTest>

using namespace vexo;
using namespace vexo::test;

// Each _data slot supplies the rows that the test of the same name runs once per row.
class TestAutoplay : public QObject {
    Q_OBJECT
private slots:
    void noticeIsShownOnce_data();
    void noticeIsShownOnce();
    void repeatsAfterFifteenTicksUntilTheCreditRunsOut();
    void offDuringASpinsYield_data();
    void offDuringASpinsYield();
    void offAndTheAutoplayTickMeetInAYield_data();
    void offAndTheAutoplayTickMeetInAYield();
    void pressInsideTheTicksYield_data();
    void pressInsideTheTicksYield();
    void tickCounterStopsAtItsMaximum();
    void gambleStaysDarkUnderAutoplay_data();
    void gambleStaysDarkUnderAutoplay();
    void spacePressesTheCurrentBetsButton_data();
    void spacePressesTheCurrentBetsButton();
    void spaceChecksTheCredit_data();
    void spaceChecksTheCredit();
    void spaceStartsNothingInASeriesInASpinOrOverTheGamble();
    void otherKeysSpinNothing();
};

// 6 coins on 25 lines, nothing special.
static constexpr Stops kSmallWin = {2, 3, 2, 1, 1};
// Three specials: a free-spin series.
static constexpr Stops kThreeSpecials = {1, 3, 1, 5, 7};

namespace {

// Game with shorthand for the inputs and checks the tests repeat; locked() and unlocked() are not
// opposites, since a screen with only some inputs enabled satisfies neither.
struct Table : Game {
    using Game::Game;

    void click(QWidget* w) { player::click(w); }
    void space() { player::type(&v(), Qt::Key_Space); }
    // Every draw taken from the RNG fake is recorded; in these tests one spin adds six.
    size_t draws() const { return rng.draws.size(); }
    // Read from the machine's record, so it reflects stakes taken and wins credited.
    qint32 bank() { return machine().record().bank; }
    // True only when every bet button is disabled with its play flag unset, every payline button
    // is disabled, and both coin inputs are off: the state autoplay keeps between its spins.
    bool locked()
    {
        VexoControls& u = ui();
        for (int k = 1; k <= 6; ++k)
            if (u.pplay[k]->isEnabled() || u.play[k])
                return false;
        for (int k = 1; k <= 5; ++k)
            if (u.payline[k]->isEnabled())
                return false;
        return !u.coinsin->isEnabled() && !u.notes->isEnabled();
    }
    // True only when all six bet buttons, all five payline buttons and both coin inputs are
    // enabled; autoplay's buttons and DOUBLE are not examined.
    bool unlocked()
    {
        VexoControls& u = ui();
        for (int k = 1; k <= 6; ++k)
            if (!u.pplay[k]->isEnabled())
                return false;
        for (int k = 1; k <= 5; ++k)
            if (!u.payline[k]->isEnabled())
                return false;
        return u.coinsin->isEnabled() && u.notes->isEnabled();
    }
};

// Expected notice, compared whole, with its carriage returns and spacing.
const QString kNotice = QStringLiteral(" ..............PLEASE READ.................\r"
                                       " When you use this function all other Functions are\r"
                                       "   unavailable to you until you turn the Autoplay OFF \r"
                                       " To turn Autoplay OFF Click on the Autoplayoff button.\r"
                                       "  \r"
                                       "  This message will not appear again");
// Settings key the game reads before showing the notice and sets to "-1" once it has shown it.
const QString kNoticeFlag = QStringLiteral("notice/autoplay");

} // namespace

// Only a stored "-1" suppresses the first notice; a missing key, "0" and text that is not a number
// all show it.
void TestAutoplay::noticeIsShownOnce_data()
{
    QTest::addColumn<QString>("stored"); // null: no key
    QTest::addColumn<bool>("shown");
    QTest::newRow("first switch-on") << QString() << true;
    QTest::newRow("stored 0") << QStringLiteral("0") << true;
    QTest::newRow("not a number") << QStringLiteral("yes") << true;
    QTest::newRow("stored -1") << QStringLiteral("-1") << false;
}

void TestAutoplay::noticeIsShownOnce()
{
    QFETCH(QString, stored);
    QFETCH(bool, shown);
    Table g;
    // A null QString row leaves the key out entirely, which differs from storing an empty value.
    if (!stored.isNull())
        g.store.values.insert(kNoticeFlag, stored);
    // Counts every message box shown so far, so later checks compare running totals.
    const auto notices = [&g] { return int(g.messages.shown.size()); };

    // Stops are queued first because switching autoplay on spins straight away.
    g.script();
    g.click(g.ui().autoplayon);
    QCOMPARE(notices(), shown ? 1 : 0);
    if (shown) {
        QCOMPARE(g.messages.shown[0].text, kNotice);
        QCOMPARE(g.messages.shown[0].style, 64);
        QCOMPARE(g.messages.shown[0].title, QStringLiteral("Vavur_vexo"));
    }
    // Whatever was stored before, the flag reads "-1" after switch-on.
    QCOMPARE(g.store.values.value(kNoticeFlag), QStringLiteral("-1"));
    QVERIFY(g.autoplay().isOn());
    QCOMPARE(g.bank(), 10000 - 25);

    // Off and on again: no second notice. (The re-show timer gives the pressed button its picture back.)
    g.click(g.ui().autoplayoff);
    g.tick(g.timers().tmrshowbuttons);
    g.script();
    g.click(g.ui().autoplayon);
    QCOMPARE(notices(), shown ? 1 : 0);

    // A stored "0" asks for it once more.
    g.click(g.ui().autoplayoff);
    g.store.values.insert(kNoticeFlag, QStringLiteral("0"));
    g.tick(g.timers().tmrshowbuttons);
    g.script();
    g.click(g.ui().autoplayon);
    // Three switch-ons, three stakes: 10000 - 3 × 25 = 9925.
    QCOMPARE(g.bank(), 10000 - 75);
    // In the "-1" row no notice came at first, so this is its first one and the count stays one
    // lower than in the other rows.
    QCOMPARE(notices(), shown ? 2 : 1);
    QCOMPARE(g.messages.shown.back().text, kNotice);
    QCOMPARE(g.store.values.value(kNoticeFlag), QStringLiteral("-1"));
}

void TestAutoplay::repeatsAfterFifteenTicksUntilTheCreditRunsOut()
{
    // A bank of 75 covers exactly three stakes: the switch-on spin leaves 50, two autoplay spins
    // leave 0, and the fourth press is refused.
    Table g(75);
    VexoControls& ui = g.ui();
    g.script();
    g.click(ui.autoplayon);
    QCOMPARE(g.bank(), 50);
    // Between autoplay spins only the autoplay buttons and the keyboard work.
    QVERIFY(g.locked());
    QVERIFY(ui.autoplayon->isEnabled() && ui.autoplayoff->isEnabled());
    QVERIFY(!ui.doublebutton->isEnabled());
    QVERIFY(g.keyboard().keypreview());
    QVERIFY(g.timers().tmrautospin->isOn());

    g.script();
    // Fourteen ticks are one short of the wait, so the autoplay tick that follows takes no stake.
    g.tick(g.timers().tmrtick, 14);
    g.tick(g.timers().tmrautospin);
    QCOMPARE(g.bank(), 50);
    // The fifteenth tick meets the wait: the autoplay tick spins, and that spin resets the rest
    // clock to 0.
    g.tick(g.timers().tmrtick);
    g.tick(g.timers().tmrautospin);
    QCOMPARE(g.bank(), 25);
    QCOMPARE(g.restClock().ticks(), 0);
    QVERIFY(g.locked());

    g.script();
    g.tick(g.timers().tmrtick, 15);
    g.tick(g.timers().tmrautospin);
    QCOMPARE(g.bank(), 0);

    // The stake is no longer covered: the press is refused and autoplay ends.
    const size_t draws = g.draws();
    g.tick(g.timers().tmrtick, 15);
    g.tick(g.timers().tmrautospin);
    QCOMPARE(g.draws(), draws);
    // The refusal plays the no-credit sound and shows the no-money panel instead of drawing.
    QCOMPARE(g.sound.played.back(), Sound::noCredit);
    QVERIFY(!ui.pannomoney->isHidden());
    QVERIFY(!g.autoplay().isOn());
    QVERIFY(ui.pplay[1]->isEnabled() && ui.payline[1]->isEnabled());
    QVERIFY(ui.coinsin->isEnabled() && ui.notes->isEnabled());

    // Another 30 ticks and an autoplay tick neither spin nor repeat the sound, since autoplay is
    // already off.
    g.tick(g.timers().tmrtick, 30);
    g.tick(g.timers().tmrautospin);
    QCOMPARE(g.draws(), draws);
    QCOMPARE(g.sound.count(Sound::noCredit), 1);
}

void TestAutoplay::offDuringASpinsYield_data()
{
    // Rows 1 to 8 cover every yield listed below: 1 + 3 + 1 + 1 + 2.
    QTest::addColumn<int>("yield");
    // The yields of a paid spin: the press, the draw (3), the evaluation, the animation, the end (2).
    for (int n = 1; n <= 8; ++n)
        QTest::newRow(qPrintable(QStringLiteral("yield %1").arg(n))) << n;
}

void TestAutoplay::offDuringASpinsYield()
{
    QFETCH(int, yield);
    Table g;
    VexoControls& ui = g.ui();
    bool pressed = false;
    // The off click runs at the chosen yield of the switch-on spin; pressed proves that yield was
    // reached.
    g.yielder.at(yield, [&] {
        g.click(ui.autoplayoff);
        pressed = true;
    });
    g.script(kSmallWin);
    g.script();
    g.click(ui.autoplayon);
    QVERIFY(pressed);

    // The spin ended as a spin without autoplay: inputs back, the win offered to the gamble.
    QVERIFY(!g.autoplay().isOn());
    // 10000 - 25 + 6 = 9981: the spin was paid and its 6-coin win credited even though autoplay
    // went off mid-spin.
    QCOMPARE(g.bank(), 10000 - 25 + 6);
    QVERIFY(!g.timers().tmrautospin->isOn());
    QVERIFY(g.unlocked());
    QVERIFY(ui.doublebutton->isEnabled());
    QVERIFY(g.keyboard().keypreview());

    // With autoplay off, a due autoplay tick must start no spin.
    const size_t draws = g.draws();
    g.tick(g.timers().tmrtick, 30);
    g.tick(g.timers().tmrautospin);
    QCOMPARE(g.draws(), draws);
}

void TestAutoplay::offAndTheAutoplayTickMeetInAYield_data()
{
    // Chooses which event is the outer one; the other runs at the outer one's yield 1.
    QTest::addColumn<bool>("tickInsideOff");
    QTest::newRow("tick during the off button's yield") << true;
    QTest::newRow("off during the bet-1 tick's yield") << false;
}

void TestAutoplay::offAndTheAutoplayTickMeetInAYield()
{
    QFETCH(bool, tickInsideOff);
    Table g;
    VexoControls& ui = g.ui();
    g.script();
    g.click(ui.autoplayon);
    // Fifteen ticks make the next autoplay tick due to spin.
    g.tick(g.timers().tmrtick, 15);
    const size_t draws = g.draws();
    g.script();

    if (tickInsideOff) {
        g.yielder.at(1, [&] { g.tick(g.timers().tmrautospin); });
        g.click(ui.autoplayoff);
    } else {
        g.yielder.at(1, [&] { g.click(ui.autoplayoff); });
        g.tick(g.timers().tmrautospin);
    }
    // Both hooks were consumed, so the inner event really ran inside the outer one.
    QVERIFY(g.yielder.actions.empty());
    // Either way round, off wins: no draws and no stake beyond the switch-on spin.
    QCOMPARE(g.draws(), draws);
    QCOMPARE(g.bank(), 10000 - 25);
    QVERIFY(!g.autoplay().isOn());
    QVERIFY(g.unlocked());
}

void TestAutoplay::pressInsideTheTicksYield_data()
{
    QTest::addColumn<bool>("exit");
    QTest::newRow("a Space spin") << false;
    QTest::newRow("EXIT") << true;
}

// At a bet of 1 the autoplay tick yields before it presses: whatever happens there is seen before the
// press, not after a spin of its own.
void TestAutoplay::pressInsideTheTicksYield()
{
    QFETCH(bool, exit);
    Table g;
    g.script();
    g.click(g.ui().autoplayon);
    g.tick(g.timers().tmrtick, 15);
    const size_t draws = g.draws();
    g.script();
    g.script();
    // Runs at yield 1 of the autoplay tick, before its press; the exit row returns after clicking
    // Image2.
    g.yielder.at(1, [&] {
        if (exit) {
            g.click(g.ui().Image2);
            return;
        }
        g.keyboard().creditInserted(); // as a coin tick leaves it
        g.space();
    });

    g.tick(g.timers().tmrautospin);

    QVERIFY(g.yielder.actions.empty());
    if (exit) {
        // No spin once the exit is asked for; the exit runs when the tick has ended.
        QCOMPARE(g.draws(), draws);
        QVERIFY(g.exitDone());
        // The exit saved 9975 under the player's bank key: one stake below the start.
        QCOMPARE(g.store.values.value(QStringLiteral("player1/bank")), QString::number(10000 - 25));
        return;
    }
    // The Space spin restarted the wait: the autoplay spin waits its fifteen ticks.
    QCOMPARE(g.draws(), draws + 6);
    // 10000 - 50 is the switch-on spin plus the Space spin; the autoplay tick itself took nothing.
    QCOMPARE(g.bank(), 10000 - 50);
    // Straight afterwards, with no ticks passed, the autoplay tick does not spin.
    g.tick(g.timers().tmrautospin);
    QCOMPARE(g.draws(), draws + 6);
    g.tick(g.timers().tmrtick, 15);
    g.tick(g.timers().tmrautospin);
    QCOMPARE(g.draws(), draws + 12);
}

void TestAutoplay::tickCounterStopsAtItsMaximum()
{
    Table g;
    g.script();
    g.click(g.ui().autoplayon);
    // 32760 + 10 = 32770 ticks, yet the counter stays at 32767, the largest qint16.
    g.tick(g.timers().tmrtick, 32760);
    g.tick(g.timers().tmrtick, 10);
    QCOMPARE(g.restClock().ticks(), 32767);
    // Still past the autoplay delay.
    g.script();
    g.tick(g.timers().tmrautospin);
    // A second stake is taken: the held maximum still counts as past the fifteen-tick wait.
    QCOMPARE(g.bank(), 10000 - 50);
}

void TestAutoplay::gambleStaysDarkUnderAutoplay_data()
{
    QTest::addColumn<bool>("series");
    QTest::newRow("a winning spin") << false;
    QTest::newRow("a series collected") << true;
}

// Autoplay gambles nothing: a win, or a series total, is not offered while it runs, and DOUBLE stays
// dark to the player's click.
void TestAutoplay::gambleStaysDarkUnderAutoplay()
{
    QFETCH(bool, series);
    Table g;
    VexoControls& ui = g.ui();
    // kThreeSpecials starts a free-spin series; kSmallWin gives an ordinary win.
    g.script(series ? kThreeSpecials : kSmallWin);
    g.click(ui.autoplayon);
    QVERIFY(g.autoplay().isOn());
    if (series) {
        QVERIFY(g.machine().freespinmode());
        // Each pass counts the win, waits 26 ticks, queues a small win and fires the respin timer;
        // the loop also stops once a check has failed, so a stuck series cannot loop for ever.
        while (g.machine().freespinmode() && !QTest::currentTestFailed()) {
            g.tick(g.timers().Timerwincounter);
            g.tick(g.timers().tmrtick, 26);
            g.script(kSmallWin);
            g.tick(g.timers().Timerrespin);
        }
        QVERIFY(g.machine().lastfreespinwin() > 0); // collected at once, as autoplay does
    }
    QVERIFY(g.machine().thiswin() > 0);
    // Bank after the win is credited; a refused gamble must leave it unchanged.
    const qint32 bank = g.bank();

    g.tick(g.timers().tmrshowbuttons);
    QVERIFY(!g.machine().gambleOffered());
    QVERIFY(!ui.doublebutton->isEnabled());
    // Clicked although disabled, to show the click opens no gamble panel.
    player::click(ui.doublebutton);
    QVERIFY(ui.pandouble->isHidden());
    QCOMPARE(g.bank(), bank);
}

void TestAutoplay::spacePressesTheCurrentBetsButton_data()
{
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("button");
    // Bets map to buttons in order: bets 1, 2, 3, 5, 10 and 20 are buttons 1 to 6.
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("5") << 5 << 4;
    QTest::newRow("10") << 10 << 5;
    QTest::newRow("20") << 20 << 6;
}

void TestAutoplay::spacePressesTheCurrentBetsButton()
{
    QFETCH(int, bet);
    QFETCH(int, button);
    Table g;
    VexoControls& ui = g.ui();
    QVERIFY(g.machine().setBet(qint16(bet)));
    g.script();
    g.space();
    QCOMPARE(g.draws(), size_t(6));
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(ui.pplay[k]->isShown(), k != button);
    QCOMPARE(g.machine().betperline(), bet);
    // Stake is 25 lines times the bet: bet 10 takes 250 coins, and lbllast shows 250.
    QCOMPARE(g.bank(), 10000 - 25 * bet);
    QCOMPARE(ui.lbllast->text(), QString::number(25 * bet));
    // The key count is back to 0 once the key is handled.
    QCOMPARE(g.keyboard().keycount(), 0);
}

void TestAutoplay::spaceChecksTheCredit_data()
{
    QTest::addColumn<qint32>("bank");
    QTest::addColumn<bool>("spins");
    // A bank of exactly 25 spins and leaves 0; 24, or a negative bank, is refused.
    QTest::newRow("credit equal to the stake") << qint32(25) << true;
    QTest::newRow("one coin short") << qint32(24) << false;
    QTest::newRow("negative credit") << qint32(-5) << false;
}

void TestAutoplay::spaceChecksTheCredit()
{
    QFETCH(qint32, bank);
    QFETCH(bool, spins);
    Table g(bank);
    VexoControls& ui = g.ui();
    // Cleared so the comparison below sees only sounds from the Space press.
    g.sound.played.clear();
    g.script();
    g.space();
    QCOMPARE(g.draws(), size_t(spins ? 6 : 0));
    if (spins) {
        QCOMPARE(g.bank(), 0);
        return;
    }
    QCOMPARE(g.sound.played, QList<Played>{Sound::noCredit});
    QVERIFY(!ui.pannomoney->isHidden());
    QVERIFY(ui.autoplayon->isEnabled());
    QCOMPARE(g.keyboard().keycount(), 0);
    QCOMPARE(g.bank(), bank);
}

void TestAutoplay::spaceStartsNothingInASeriesInASpinOrOverTheGamble()
{
    Table g;
    VexoControls& ui = g.ui();

    // Inside a running spin: Space at the press's yield and inside the draw.
    g.yielder.at(1, [&] { g.space(); });
    // Space at yields 1 and 2 of a clicked spin is ignored: one spin, six draws and no key left
    // counted.
    g.yielder.at(2, [&] { g.space(); });
    g.script();
    g.script();
    g.click(ui.pplay[1]);
    QCOMPARE(g.draws(), size_t(6));
    QCOMPARE(g.keyboard().keycount(), 0);
    // Once the spin is over, Space spins again: 12 draws.
    g.space();
    QCOMPARE(g.draws(), size_t(12));

    // Over the open gamble, even with keyboard spinning on.
    g.script(kSmallWin);
    g.space();
    QCOMPARE(g.draws(), size_t(18));
    g.click(ui.doublebutton);
    QVERIFY(!ui.pandouble->isHidden());
    g.keyboard().creditInserted();
    g.script();
    g.space();
    QCOMPARE(g.draws(), size_t(18));
    QCOMPARE(g.keyboard().keycount(), 0);
    // Cancelling the gamble lets Space spin again: 24 draws.
    g.click(ui.cancelbet);
    g.space();
    QCOMPARE(g.draws(), size_t(24));

    // In a free-spin series, even with keyboard spinning on.
    g.script(kThreeSpecials);
    g.space();
    QVERIFY(g.machine().freespinmode());
    g.keyboard().creditInserted();
    g.script();
    g.space();
    // The Space inside the series draws nothing; the 30 draws come from four ordinary spins and
    // the spin that began the series.
    QCOMPARE(g.draws(), size_t(30));
    QCOMPARE(g.machine().freespinsplayed(), 1);
}

void TestAutoplay::otherKeysSpinNothing()
{
    Table g;
    g.script();
    // Neither A nor Return draws, and no key stays counted.
    player::type(&g.v(), Qt::Key_A);
    player::type(&g.v(), Qt::Key_Return);
    QCOMPARE(g.draws(), size_t(0));
    QCOMPARE(g.keyboard().keycount(), 0);
    QVERIFY(!g.ui().autoplayon->isEnabled());
    // Keys stay counted only while they are handled: Space works at once.
    g.space();
    QCOMPARE(g.draws(), size_t(6));
}

// QTEST_MAIN creates the application object the widgets need.
QTEST_MAIN(TestAutoplay)
#include "tst_autoplay.moc"
