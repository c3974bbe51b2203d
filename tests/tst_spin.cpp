/*
 * Tests a paid spin in the real window through Table, a Rig with sound, the count-up and a credit.
 * They cover the draw and the cells it records, the reset before a spin, the credit check, results
 * taken back by payout control, reel frames and stop sounds, win-size sounds, the win count-up,
 * refusals near the top of the 32-bit range, and presses that must change nothing. Table::push
 * appends five stops and a payout draw to the random script, which the spin reads in order.
 * rng.draws holds, for each draw, the range it was asked for rather than the value. stopsWinning
 * finds stops for a given win, and snapshot turns everything a press could touch into ordered
 * text, so that expectNoEffect can compare the state before and after one of seven pressers acts.
 */
#include "fakes.h"
#include "playerinput.h"

#include "common/money.h"
#include "common/paytable.h"
#include "common/spinresult.h"
#include "game/autoplay.h"
#include "game/freespins.h"
#include "game/keyboard.h"
#include "game/linesandbets.h"
#include "game/spinchain.h"

#include <QTest>

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

using namespace vexo;
using namespace vexo::test;

class TestSpin : public QObject {
    Q_OBJECT
private slots:
    void drawRecordsInTheWindowState_data();
    void drawRecordsInTheWindowState();
    void spinResetTakesDownThePresentation();
    void creditCheck_data();
    void creditCheck();
    void payoutControl_data();
    void payoutControl();
    void takeBacksLeaveOnlyTheStandingResult();
    void animationThroughTheWindow_data();
    void animationThroughTheWindow();
    void framesShowTheStripsAsAPaintDoes();
    void stopSounds_data();
    void stopSounds();
    void freeSpinTakesNoStakeAndStaysSilent();
    void winSizeSounds_data();
    void winSizeSounds();
    void countUp_data();
    void countUp();
    void countUpCutShortByASpinShowsTheNewResult();
    void countUpCutShortLeavesNothingToTheNextWin_data();
    void countUpCutShortLeavesNothingToTheNextWin();
    void spinThatCouldNotBeCountedIsRefusedAloud_data();
    void spinThatCouldNotBeCountedIsRefusedAloud();
    void pressDuringAYieldChangesNothing_data();
    void pressDuringAYieldChangesNothing();
    void noSpinOverTheGambleOrAnUncollectedSeries_data();
    void noSpinOverTheGambleOrAnUncollectedSeries();
    void unlock_data();
    void unlock();
};

namespace {

// No special, no win on any number of lines.
constexpr Stops kQuiet = kQuietStops;

// A reel coming to rest, on a special or not.
bool isReelStop(const Played& played)
{
    // The plain stop sound and the special stop sound of each of the five reels.
    const Sound stops[] = {Sound::reelStop, specialStop(1), specialStop(2),
                           specialStop(3),  specialStop(4), specialStop(5)};
    return std::any_of(std::begin(stops), std::end(stops), [&](Sound stop) { return played == stop; });
}

// Replaces real pauses with a callback; with no callback set a pause does nothing, so the spin
// runs without waiting, and the frame tests record each frame from onPause.
class FrameSleeper final : public Sleeper {
public:
    void sleep(int ms) override
    {
        if (onPause)
            onPause(ms);
    }
    std::function<void(int)> onPause;
};

// The real window with sound on, the count-up on and a credit; the sleeper may be one that watches every
// frame.
struct Table : Rig {
    // With watchFrames the FrameSleeper takes the sleeper's place among the ports; the records are
    // stored before build so the machine starts with them, and the sounds of start are cleared so
    // tests see only their own.
    explicit Table(qint32 bank = 100000, bool watchFrames = false)
    {
        const Ports withPorts{
            sound,   store, display, link, watchFrames ? static_cast<Sleeper&>(frames) : sleeper,
            yielder, rng,   messages};
        storeRecord(QStringLiteral("soundonoff"), QStringLiteral("-1"));
        storeRecord(QStringLiteral("bank"), QString::number(bank));
        storeRecord(QStringLiteral("winroll"), QStringLiteral("1"));
        build(withPorts);
        app->start();
        sound.played.clear();
    }
    // A payout of 1 unless given; payoutControl passes its own to decide whether the result is
    // taken back.
    void push(const Stops& stops, int payout = 1)
    {
        rng.script.insert(rng.script.end(), stops.begin(), stops.end());
        rng.script.push_back(payout);
    }

    FrameSleeper frames;
};

// Takes the first five entries; the list must hold at least five.
Stops stopsOf(const QList<int>& list)
{
    Stops stops{};
    std::copy_n(list.begin(), 5, stops.begin());
    return stops;
}

// Counts like an odometer with reel 5 turning fastest, each stop running from 1 to kStops: after
// the last stop reel 5 goes back to 1 and reel 4 moves on. It returns false only once every reel
// has wrapped back to 1, that is, after the last combination.
bool nextStops(Stops& s)
{
    for (int reel = 4; reel >= 0; --reel) {
        if (++s[reel] <= kStops)
            return true;
        s[reel] = 1;
    }
    return false;
}

// Stops whose result wins exactly `win` coins at these lines and bet and opens no series: the first
// in counting order. All zeros when there is none. A result at bet b pays b times its pay at bet 1, so
// one scan per number of lines serves every bet; what a scan passes is kept for the next question.
Stops stopsWinning(int lines, int bet, qint32 win)
{
    // next is the first combination not yet evaluated, first maps each pay at bet 1 to the
    // earliest stops that give it, and done marks a scan that has seen every combination.
    struct Scan {
        Stops next{1, 1, 1, 1, 1};
        bool done = false;
        std::map<qint32, Stops> first;
    };
    // Kept for the whole test run and keyed by the number of lines, so later questions at the same
    // lines continue from where an earlier scan stopped.
    static std::map<int, Scan> scans;
    // No result pays a win that is not a multiple of the bet; for example a win of 20 at a bet of
    // 10 asks for a pay of 2 at bet 1.
    if (win % bet != 0)
        return {};
    Scan& scan = scans[lines];
    const qint32 pay = win / bet;
    // The scan stops as soon as the asked pay has been met, or when every combination has been
    // seen.
    while (!scan.done && !scan.first.count(pay)) {
        const ReelDraw draw = drawOf(scan.next);
        // Results with three or more specials are left out, so the stops found never open a
        // series.
        if (draw.specialcount < 3)
            scan.first.try_emplace(evaluatePays(draw, lines, 1).win, scan.next);
        scan.done = !nextStops(scan.next);
    }
    const auto it = scan.first.find(pay);
    // Callers check the first stop against 0 to tell that no stops gave the win.
    return it == scan.first.end() ? Stops{} : it->second;
}

// Symbol sums worked out cell by cell along each line's rows.
std::array<std::array<int, 26>, 11> sumsAlongTheLines(const Stops& stops)
{
    // Each cell a line passes adds its reel's weight to the sum of its symbol's id; the peace
    // symbol adds to every id. Index 0 of both dimensions stays unused.
    static constexpr int kWeights[] = {8, 7, 6, 10, 20};
    std::array<std::array<int, 26>, 11> sums{};
    for (int line = 1; line <= 25; ++line)
        for (int reel = 1; reel <= 5; ++reel) {
            // Rows are counted from 1, so the column from symbolsAtStop is indexed by row - 1.
            const int row = static_cast<int>(paylineRow(line, reel));
            const Symbol s = symbolsAtStop(reel, stops[reel - 1])[row - 1];
            for (int id = 1; id <= 10; ++id)
                if (s == Symbol::peace || (isPaying(s) && symbolId(s) == id))
                    sums[id][line] += kWeights[reel - 1];
        }
    return sums;
}

// Drops entry 0, leaving one value per reel in reel order.
QList<int> byReel(const std::array<qint16, 6>& values)
{
    return {values[1], values[2], values[3], values[4], values[5]};
}

// Everything a stray press could touch, as text, so that two moments can be compared whole.
// Picture identities are compared only within one window.
QStringList snapshot(Table& g, bool pictures = true)
{
    Table& v = g;
    const Autoplay& a = v.autoplay();
    const Keyboard& k = v.keyboard();
    const ReelDraw& d = v.result().draw;
    const LinePays& p = v.result().pays;
    const Machine& m = v.machine();
    const PlayerRecord& r = m.record();
    VexoControls& ui = v.ui();
    QStringList out;
    const auto add = [&out](const QString& name, auto value) {
        out << name + '=' + QVariant(value).toString();
    };
    const auto addArray = [&out](const QString& name, const auto& values) {
        QStringList items;
        for (const auto& x : values)
            items << QString::number(x);
        out << name + '=' + items.join(',');
    };
// The macro names each entry after the expression it records, so a failing comparison shows which
// value moved.
#define KEEP(x) add(QStringLiteral(#x), x)
    KEEP(m.howmanylines()), KEEP(m.betperline()), KEEP(m.thiswin()), KEEP(d.specialcount);
    KEEP(m.freespinmode()), KEEP(m.freespinstotal()), KEEP(m.freespinsplayed()), KEEP(m.freespinwin());
    KEEP(m.wildmultiplier()), KEEP(a.isOn()), KEEP(v.restClock().ticks()), KEEP(k.keycount());
    KEEP(m.riskamount()), KEEP(m.lastfreespinwin()), KEEP(m.gambleOffered());
    KEEP(int(m.phase().play)), KEEP(v.gamble().historypos());
    KEEP(r.bank), KEEP(r.total), KEEP(r.wager), KEEP(r.games), KEEP(r.amountinvested), KEEP(r.howmanyspins);
    KEEP(r.reelspeed), KEEP(r.machinepay), KEEP(r.winroll), KEEP(r.soundonoff);
    KEEP(k.keypreview()), KEEP(v.machine().spinRunning());
#undef KEEP
    // The order of entries is fixed, so two snapshots can be compared index by index.
    addArray("wildcell", d.wildcell), addArray("scattercell", d.scattercell), addArray("reelpos", d.reelpos);
    addArray("matchlength", p.matchlength), addArray("winningline", p.winningline);
    for (int id = 1; id <= kPayingSymbols; ++id)
        addArray(QStringLiteral("symbolline%1").arg(id), d.symbolline[id]);
    // The play flags are read from 1 to kBetButtons; entry 0 stays false.
    std::array<bool, kBetButtons + 1> play{};
    for (int k = 1; k <= kBetButtons; ++k)
        play[k] = ui.play[k];
    addArray("play", play);

    const auto button = [&](const QString& name, PictureButton* b) {
        out << QStringLiteral("%1 enabled=%2 shown=%3 visible=%4")
                   .arg(name)
                   .arg(b->isEnabled())
                   .arg(b->isShown())
                   .arg(!b->isHidden());
    };
    for (int k = 1; k <= 6; ++k)
        button(QStringLiteral("pplay%1").arg(k), ui.pplay[k]);
    for (int k = 1; k <= 5; ++k)
        button(QStringLiteral("payline%1").arg(k), ui.payline[k]);
    button("autoplayon", ui.autoplayon), button("autoplayoff", ui.autoplayoff);
    button("btnoptions", ui.btnoptions), button("doublebutton", ui.doublebutton);
    button("coinsin", ui.coinsin), button("notes", ui.notes);
    // A picture's cache key tells two pictures apart only within one window, so with pictures
    // false a 0 is written in its place.
    for (int k = 1; k <= 26; ++k)
        out << QStringLiteral("lin%1 %2 %3 %4")
                   .arg(k)
                   .arg(ui.lin[k]->isEnabled())
                   .arg(ui.lin[k]->isShown())
                   .arg(pictures ? ui.lin[k]->picture().cacheKey() : 0);
    for (int k = 1; k <= 15; ++k)
        out << QStringLiteral("flasher%1 %2 %3")
                   .arg(k)
                   .arg(!ui.flasher[k]->isHidden())
                   .arg(pictures ? ui.flasher[k]->picture().cacheKey() : 0);
    for (int k = 1; k <= 6; ++k)
        add(QStringLiteral("Lineflash%1").arg(k), v.segments()[k].visible);
    for (int reel = 1; reel <= 5; ++reel)
        out << QStringLiteral("reel%1 %2").arg(reel).arg(ui.reels->top(reel));
    const std::pair<const char*, QWidget*> panels[] = {{"pannomoney", ui.pannomoney},
                                                       {"pandouble", ui.pandouble},
                                                       {"panfreespin", ui.panfreespin},
                                                       {"takewin", ui.takewin}};
    for (const auto& [name, w] : panels)
        add(QLatin1String(name), !w->isHidden());
    for (QLabel* l :
         {ui.LABWIN, ui.lblwin, ui.PANELBANK, ui.Lblcredit, ui.lbllast, ui.Lblcurrentwin, ui.spinsleft})
        out << l->text();
    int t = 0;
    // Timers are numbered in the order forEach visits them.
    v.timers().forEach([&](GameTimer* timer) { add(QStringLiteral("timer%1").arg(++t), timer->isOn()); });
    // Only counts are kept: any extra sound, draw, message or store write shows as a changed
    // count.
    add("sounds", qint64(g.sound.played.size()));
    add("draws", qint64(g.rng.draws.size()));
    add("messages", qint64(g.messages.shown.size()));
    add("store writes", qint64(g.store.writes.size()));
    return out;
}

// Seven ways a spin can be started or pushed on, each delivered by deliver.
enum class Presser { betButton, betFace, space, autoplayOn, autoplayTimer, freeSpinRun, lineButton };
constexpr Presser kPressers[] = {Presser::betButton,  Presser::betFace,       Presser::space,
                                 Presser::autoplayOn, Presser::autoplayTimer, Presser::freeSpinRun,
                                 Presser::lineButton};

const char* nameOf(Presser p)
{
    switch (p) {
    case Presser::betButton: return "bet button";
    case Presser::betFace: return "bet face";
    case Presser::space: return "Space";
    case Presser::autoplayOn: return "autoplay on";
    case Presser::autoplayTimer: return "autoplay timer";
    case Presser::freeSpinRun: return "free-spin run";
    case Presser::lineButton: return "line button";
    }
    // Reached only for a value outside the enum.
    return "";
}

// What each presser needs to be ready to press, then its press as the event would deliver it. (The
// autoplay timer presses only while autoplay is on, which takes a spin of its own to switch on.)
void prepare(Table& g, Presser p)
{
    if (p == Presser::freeSpinRun)
        g.tick(g.timers().tmrtick, 30);
}

void deliver(Table& g, Presser p)
{
    Table& v = g;
    switch (p) {
    // Handlers are called through handle, as their events would dispatch them; the bet face and
    // Space go through real mouse and key input.
    case Presser::betButton: v.handle([&] { v.spinChain().play_Click(5); }); break;
    case Presser::betFace: player::press(v.ui().pplay[5], Qt::LeftButton); break;
    case Presser::space: player::type(&v.window(), Qt::Key_Space); break;
    case Presser::autoplayOn: v.handle([&] { v.autoplay().autoplayon_MouseDown(); }); break;
    case Presser::autoplayTimer: v.handle([&] { v.autoplay().tmrautospin_Timer(); }); break;
    case Presser::freeSpinRun: v.handle([&] { v.freeSpins().Timerrespin_Timer(); }); break;
    case Presser::lineButton: v.handle([&] { v.linesAndBets().payline_MouseDown(2); }); break;
    }
}

// Each pair is compared with the presser's name in front, so a failure tells which presser changed
// which entry. A failing QCOMPARE returns from this function at once.
void expectNoEffect(Table& g, Presser p)
{
    prepare(g, p);
    const QStringList before = snapshot(g);
    deliver(g, p);
    const QStringList after = snapshot(g);
    const QString who = QLatin1String(nameOf(p)) + QStringLiteral(": ");
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(who + after.at(i), who + before.at(i));
}

// The amounts the win meter passes through with a first increment of 1.
const QList<qint32> kCountedAmounts = {1,    11,   21,   31,   41,   51,   61,   71,   81,   91,  101, 121,
                                       151,  191,  231,  281,  331,  411,  491,  551,  611,  711, 861, 1011,
                                       1211, 1411, 1611, 2111, 2611, 3111, 3611, 4111, 4611, 5111};

} // namespace

void TestSpin::drawRecordsInTheWindowState_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("stops");
    QTest::addColumn<int>("specials");
    QTest::addColumn<QList<int>>("scatters");
    QTest::addColumn<QList<int>>("wilds");
    // before holds the stops of an earlier spin or nothing; scatters and wilds give the recorded
    // cell on each reel, 0 for none.
    const QList<int> quiet(kQuiet.begin(), kQuiet.end());
    const QList<int> none = {0, 0, 0, 0, 0};
    QTest::newRow("scatter on every reel")
        << QList<int>() << QList<int>{10, 7, 1, 5, 7} << 5 << QList<int>{3, 4, 7, 10, 15} << none;
    QTest::newRow("wild on reel 2 at stop 1")
        << QList<int>() << QList<int>{1, 1, 2, 1, 1} << 1 << none << QList<int>{0, 5, 0, 0, 0};
    QTest::newRow("wild on reel 2 at stop 2")
        << QList<int>() << QList<int>{1, 2, 2, 1, 1} << 1 << none << QList<int>{0, 6, 0, 0, 0};
    QTest::newRow("quiet after a spin with specials")
        << QList<int>{10, 1, 2, 1, 1} << quiet << 0 << none << none;
    QTest::newRow("last stop on every reel")
        << QList<int>() << QList<int>{22, 22, 22, 22, 22} << 0 << none << none;
}

void TestSpin::drawRecordsInTheWindowState()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, stops);
    QFETCH(int, specials);
    QFETCH(QList<int>, scatters);
    QFETCH(QList<int>, wilds);
    Table g;
    if (!before.isEmpty()) {
        g.push(stopsOf(before));
        g.press(1);
        // The earlier spin must have specials, so that the quiet row shows they are cleared; its
        // draws are dropped so that only the spin under test is checked.
        QVERIFY(g.result().draw.specialcount > 0);
        g.rng.draws.clear();
    }
    const Stops drawn = stopsOf(stops);
    g.push(drawn);
    g.press(1);

    const ReelDraw& st = g.result().draw;
    // Each reel's draw asks for the range 22 whatever stop it returns.
    QCOMPARE(std::vector<int>(g.rng.draws.begin(), g.rng.draws.begin() + 5), std::vector<int>(5, 22));
    QCOMPARE(st.specialcount, specials);
    QCOMPARE(byReel(st.scattercell), scatters);
    QCOMPARE(byReel(st.wildcell), wilds);
    const auto sums = sumsAlongTheLines(drawn);
    for (int id = 1; id <= 10; ++id)
        for (int line = 1; line <= 25; ++line)
            QCOMPARE(st.symbolline[id][line], sums[id][line]);
    for (int reel = 1; reel <= 5; ++reel) {
        // Stop 22, for example, gives a recorded position of -41250 and a strip top of -2750.
        QCOMPARE(st.reelpos[reel], -drawn[reel - 1] * 1875);
        QCOMPARE(g.ui().reels->top(reel), -drawn[reel - 1] * 125);
    }
}

void TestSpin::spinResetTakesDownThePresentation()
{
    Table g;
    Table& v = g;
    VexoControls& ui = v.ui();
    const VexoTimers& timers = v.timers();
    // The last spin's result: a wild on reel 3.
    g.push({1, 3, 9, 1, 1});
    g.press(1);
    QVERIFY(v.result().draw.specialcount > 0 && v.result().draw.wildcell[3] > 0);
    g.rng.draws.clear();
    // What the last spin's presentation may have left on screen.
    for (int c = 1; c <= 15; c += 2) {
        ui.flasher[c]->setPicture(v.pictures().ImageList2.picture(5));
        ui.flasher[c]->show();
    }
    for (int k : {1, 7, 25, 26})
        ui.lin[k]->setShown(false);
    v.segments().draw(14, true); // six segments shown
    for (GameTimer* t : {timers.tmrlineflash, timers.Timerscatters, timers.tmrtick, timers.Timer4,
                         timers.timerwild, timers.Timerrespin, timers.Timerwincounter})
        t->on();
    ui.doublebutton->setEnabled(true);

    bool seen = false;
    // The last yield of the reset comes right before reel 1 is drawn.
    g.yielder.at(4, [&] {
        seen = true;
        // No draw yet shows that this yield comes before reel 1 is drawn, while the checks below
        // show the reset has already finished.
        QVERIFY(g.rng.draws.empty());
        const QImage tile = v.pictures().ImageList1.picture(10).toImage();
        for (int c = 1; c <= 15; ++c) {
            QVERIFY2(ui.flasher[c]->isHidden(), qPrintable(QString::number(c)));
            QVERIFY(ui.flasher[c]->picture().toImage() == tile);
        }
        for (int k = 1; k <= 26; ++k)
            QVERIFY2(ui.lin[k]->isShown(), qPrintable(QString::number(k)));
        for (int k = 1; k <= 6; ++k)
            QVERIFY(!v.segments()[k].visible);
        for (GameTimer* t : {timers.tmrlineflash, timers.Timerscatters, timers.tmrtick, timers.Timer4,
                             timers.timerwild, timers.Timerrespin, timers.Timerwincounter})
            QVERIFY(!t->isOn());
        QVERIFY(!ui.doublebutton->isEnabled());
        QVERIFY(ui.pannomoney->isHidden());
        QCOMPARE(v.result().draw.specialcount, 0);
        QCOMPARE(v.result().draw.wildcell[3], 0);
    });
    g.push(kQuiet);
    g.press(1);
    // Without this the checks inside the yield could pass by never running.
    QVERIFY(seen);
}

void TestSpin::creditCheck_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("bank");
    QTest::addColumn<bool>("autoplay");
    QTest::addColumn<bool>("spins");
    // A credit equal to the stake is enough: 20 on 25 lines costs 500, so 500 spins and 499 does
    // not; 2 on 25 lines costs 50, more than 49.
    QTest::newRow("bet 1 on 1 line, credit 1") << 1 << 1 << 1 << false << true;
    QTest::newRow("bet 20 on 25 lines, credit 500") << 6 << 25 << 500 << false << true;
    QTest::newRow("bet 20 on 25 lines, credit 499") << 6 << 25 << 499 << false << false;
    QTest::newRow("bet 1 on 1 line, credit 0") << 1 << 1 << 0 << false << false;
    QTest::newRow("bet 2 on 25 lines, credit 49, autoplay") << 2 << 25 << 49 << true << false;
}

void TestSpin::creditCheck()
{
    QFETCH(int, k);
    QFETCH(int, lines);
    QFETCH(int, bank);
    QFETCH(bool, autoplay);
    QFETCH(bool, spins);
    const qint32 stake = lines * kBetLadder[k];
    // Autoplay's first spin takes a stake and leaves the inputs as the unlock leaves them between
    // autoplay spins.
    Table g(autoplay ? bank + stake : bank);
    Table& v = g;
    VexoControls& ui = v.ui();
    v.machine().setLines(static_cast<qint16>(lines));
    if (autoplay) {
        g.store.values.insert(QStringLiteral("notice/autoplay"), QStringLiteral("-1"));
        QVERIFY(v.machine().setBet(kBetLadder[k]));
        g.push(kQuiet);
        v.handle([&] { v.autoplay().autoplayon_MouseDown(); });
        QVERIFY(v.autoplay().isOn());
        QVERIFY(!ui.pplay[1]->isEnabled() && !ui.coinsin->isEnabled());
        g.rng.draws.clear();
        g.sound.played.clear();
    }
    const PlayerRecord before = v.machine().record();
    QCOMPARE(before.bank, bank);
    ui.pannomoney->setVisible(spins); // a passing press takes down the panel of an earlier refusal
    // The rest clock has run nine ticks; it must read 0 after the press whether the press spins or
    // is refused.
    g.tick(v.timers().tmrtick, 9);
    g.push(kQuiet);
    g.press(k);

    QCOMPARE(v.machine().betperline(), kBetLadder[k]);
    QCOMPARE(v.machine().riskamount(), 0);
    QCOMPARE(v.restClock().ticks(), 0);
    if (spins) {
        // Five reel draws and the payout draw; every passing row stakes the whole credit on a
        // quiet result, so nothing remains.
        QCOMPARE(g.rng.draws.size(), size_t(6));
        QCOMPARE(g.sound.played.front(), Sound::bet);
        QCOMPARE(g.sound.count(Sound::noCredit), 0);
        QCOMPARE(v.machine().record().bank, 0);
        QCOMPARE(v.machine().record().games, 1);
        QVERIFY(ui.pannomoney->isHidden());
        return;
    }
    // A refused press sounds the bet and the no-credit sound, draws nothing and leaves the record
    // as it was; the inputs are opened again, autoplay is switched off, and its timer is left as
    // it was.
    QCOMPARE(g.sound.played, QList<Played>({Sound::bet, Sound::noCredit}));
    QVERIFY(g.rng.draws.empty());
    QCOMPARE(v.machine().record().bank, bank);
    QCOMPARE(v.machine().record().games, before.games);
    QCOMPARE(v.machine().record().wager, before.wager);
    QVERIFY(!ui.pannomoney->isHidden());
    QVERIFY(ui.coinsin->isEnabled());
    QVERIFY(ui.notes->isEnabled());
    for (int i = 1; i <= 6; ++i) {
        QVERIFY(ui.pplay[i]->isEnabled());
        QVERIFY(!ui.play[i]);
    }
    for (int i = 1; i <= 5; ++i)
        QVERIFY(ui.payline[i]->isEnabled());
    QVERIFY(!v.autoplay().isOn());
    QVERIFY(!ui.autoplayon->isEnabled());
    QCOMPARE(v.timers().tmrautospin->isOn(), autoplay);
    QVERIFY(!v.machine().spinRunning());
}

void TestSpin::payoutControl_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("win");
    QTest::addColumn<int>("machinepay");
    QTest::addColumn<int>("payout");
    QTest::addColumn<bool>("takenBack");
    QTest::newRow("1 line, twice the stake, draw 4 of 4") << 1 << 1 << 2 << 4 << 4 << false;
    QTest::newRow("1 line, a coin more, draw 1 of 2") << 1 << 1 << 3 << 2 << 1 << false;
    QTest::newRow("1 line, a coin more, draw 2 of 2") << 1 << 1 << 3 << 2 << 2 << true;
    QTest::newRow("25 lines, twice the stake, draw 3 of 3") << 25 << 1 << 50 << 3 << 3 << false;
    QTest::newRow("25 lines, a coin more, draw 4 of 4") << 25 << 1 << 51 << 4 << 4 << true;
    QTest::newRow("25 lines, a coin more, draw 1 of 4") << 25 << 1 << 51 << 4 << 1 << false;
    QTest::newRow("bet 10, twice the stake, draw 2 of 3") << 1 << 5 << 20 << 3 << 2 << false;
    QTest::newRow("bet 10, three stakes, draw 3 of 3") << 1 << 5 << 30 << 3 << 3 << true;
}

void TestSpin::payoutControl()
{
    QFETCH(int, lines);
    QFETCH(int, k);
    QFETCH(int, win);
    QFETCH(int, machinepay);
    QFETCH(int, payout);
    QFETCH(bool, takenBack);
    // The first result wins the row's amount with the row's payout draw; the quiet one after it is
    // drawn only if the first is taken back.
    const Stops winning = stopsWinning(lines, kBetLadder[k], win);
    QVERIFY2(winning[0] != 0, "no stops give this win");
    Table g(1000);
    Table& v = g;
    v.machine().setLines(static_cast<qint16>(lines));
    v.machine().setPayout(static_cast<qint16>(machinepay));
    g.push(winning, payout);
    g.push(kQuiet, machinepay);
    g.press(k);

    const int stake = kBetLadder[k] * lines;
    const int standing = takenBack ? 0 : win;
    const Stops shown = takenBack ? kQuiet : winning;
    // The ranges asked for: 22 for each reel, then the payout range set by machinepay; a take-back
    // repeats all six.
    std::vector<int> draws = {22, 22, 22, 22, 22, machinepay};
    if (takenBack)
        draws.insert(draws.end(), draws.begin(), draws.end());
    QCOMPARE(g.rng.draws, draws);
    QCOMPARE(v.machine().thiswin(), standing);
    QCOMPARE(v.machine().record().bank, 1000 - stake + standing);
    QCOMPARE(v.machine().record().total, standing);
    QCOMPARE(v.machine().record().wager, stake);
    QCOMPARE(v.machine().record().games, 1);
    for (int reel = 1; reel <= 5; ++reel)
        QCOMPARE(v.ui().reels->top(reel), -shown[reel - 1] * 125);
}

void TestSpin::takeBacksLeaveOnlyTheStandingResult()
{
    const Stops standing = stopsWinning(25, 1, 10);
    // Each discarded win is above twice the stake of 25, while the standing win of 10 is not.
    const Stops discarded[] = {stopsWinning(25, 1, 51), stopsWinning(25, 1, 100), stopsWinning(25, 1, 500)};
    for (const Stops& s : discarded)
        QVERIFY(s[0] != 0);

    // The same press with and without three results taken back before the one that stands.
    Table alone(1000);
    alone.push(standing, 3);
    alone.press(1);
    Table g(1000);
    g.push(discarded[0], 2);
    g.push(discarded[1], 3);
    g.push(discarded[2], 4);
    g.push(standing, 3);
    g.press(1);

    // Four results drawn at six draws each.
    QCOMPARE(g.rng.draws.size(), size_t(24));
    const PlayerRecord& rec = g.machine().record();
    QCOMPARE(rec.wager, 25);
    QCOMPARE(rec.games, 1);
    QCOMPARE(rec.total, 10);
    QCOMPARE(rec.bank, 1000 + 10 - 25);
    // The discarded results add no sound and no frame: sounds, pauses and the 169 frames are those
    // of the standing result alone, the same count the speed 1 row of animationThroughTheWindow
    // gives.
    QCOMPARE(g.sound.played, alone.sound.played);
    QCOMPARE(g.sleeper.pauses, alone.sleeper.pauses);
    QCOMPARE(g.sleeper.calls, 169);
    // Two windows, so picture keys are left out of both snapshots.
    QStringList shown = snapshot(g, false), expected = snapshot(alone, false);
    // Apart from the draws of the discarded results, the window is as if only the standing one was drawn.
    shown.removeIf([](const QString& s) { return s.startsWith(QStringLiteral("draws=")); });
    expected.removeIf([](const QString& s) { return s.startsWith(QStringLiteral("draws=")); });
    QCOMPARE(shown, expected);
}

void TestSpin::animationThroughTheWindow_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("pause");
    QTest::addColumn<int>("perCycle");
    QTest::addColumn<int>("cycles");
    // Taking speed 1 as an example, reel 1 sounds after frame 6 × 3 = 18 and each later reel 10 ×
    // 3 = 30 frames on, so reel 5 sounds after frame 138. Unknown speeds keep speed 1's cycles
    // with other pauses; speeds below 1 act as 1.
    QTest::newRow("speed 1") << 1 << 169 << 2 << 3 << 10;
    QTest::newRow("speed 2") << 2 << 181 << 4 << 5 << 6;
    QTest::newRow("speed 4") << 4 << 211 << 7 << 6 << 6;
    QTest::newRow("speed 8") << 8 << 269 << 12 << 7 << 7;
    QTest::newRow("speed 10") << 10 << 229 << 15 << 11 << 3;
    QTest::newRow("speed 0 becomes 1") << 0 << 169 << 2 << 3 << 10;
    QTest::newRow("unknown speed 3") << 3 << 169 << 4 << 3 << 10;
    QTest::newRow("unknown speed 99") << 99 << 169 << 15 << 3 << 10;
    QTest::newRow("negative speed becomes 1") << -7 << 169 << 2 << 3 << 10;
}

void TestSpin::animationThroughTheWindow()
{
    QFETCH(int, speed);
    QFETCH(int, frames);
    QFETCH(int, pause);
    QFETCH(int, perCycle);
    QFETCH(int, cycles);
    Table g(1000, true);
    Table& v = g;
    v.machine().setReelSpeed(static_cast<qint16>(speed));
    const Stops stops = {7, 22, 1, 13, 4};
    struct Frame {
        std::array<int, 5> tops;
        qsizetype sounds;
        int pause;
    };
    std::vector<Frame> seen;
    g.frames.onPause = [&](int ms) {
        // Each frame records where the strips stand, how many sounds have been played so far, and
        // the pause it asked for.
        Frame f{{}, g.sound.played.size(), ms};
        for (int reel = 1; reel <= 5; ++reel)
            f.tops[reel - 1] = v.ui().reels->top(reel);
        seen.push_back(f);
    };
    g.push(stops);
    g.press(1);

    QCOMPARE(int(seen.size()), frames);
    for (const Frame& f : seen)
        QCOMPARE(f.pause, pause);
    for (int reel = 1; reel <= 5; ++reel) {
        // Every strip starts a cycle below reel 1's stop and ends on its own stop.
        QCOMPARE(seen.front().tops[reel - 1], -stops[0] * 125 - 270);
        QCOMPARE(seen.back().tops[reel - 1], -stops[reel - 1] * 125);
        QCOMPARE(v.ui().reels->top(reel), -stops[reel - 1] * 125);
    }
    // A stop sound follows the last cycle frame of each reel, and sounds nowhere else.
    std::vector<int> stopFrames;
    // Frame i is marked when the count of sounds has grown since frame i - 1.
    for (size_t i = 1; i < seen.size(); ++i)
        if (seen[i].sounds != seen[i - 1].sounds)
            stopFrames.push_back(int(i));
    std::vector<int> expected;
    for (int reel = 1; reel <= 5; ++reel)
        expected.push_back(6 * perCycle + (reel - 1) * cycles * perCycle);
    QCOMPARE(stopFrames, expected);
    // One sound has been played before the first frame.
    QCOMPARE(seen.front().sounds, qsizetype(1)); // the bet sound
    if (speed < 1)
        QCOMPARE(v.machine().record().reelspeed, qint16(1));
}

// A frame moves what the reel windows show and paints only the rows it uncovers: at every frame, and at
// rest, the window shows the strips as painting them afresh does.
void TestSpin::framesShowTheStripsAsAPaintDoes()
{
    Table g(1000, true);
    ReelWindows* reels = g.ui().reels;
    QWidget& window = g.window();
    // The first reel whose window shows other pixels than a paint of it now gives; 0 for none.
    const auto wrongReel = [&] {
        const QImage shown =
            window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        for (int reel = 1; reel <= kReels; ++reel) {
            // Each reel window is placed in the reel widget, so it is moved by the widget's
            // position to find it in the window.
            const QRect place = reels->reelWindow(reel);
            if (shown.copy(place.translated(reels->pos())) !=
                reels->grab(place).toImage().convertToFormat(QImage::Format_RGB32))
                return reel;
        }
        return 0;
    };
    int frames = 0;
    QString wrong;
    g.frames.onPause = [&](int) {
        ++frames;
        // Only the first wrong reel and frame are kept, so the failure message points at where the
        // drawing first went wrong.
        if (const int reel = wrongReel(); reel != 0 && wrong.isEmpty())
            wrong = QStringLiteral("reel %1 at frame %2").arg(reel).arg(frames);
    };
    // The window's first paint.
    QCoreApplication::processEvents();
    // From the strips at start, then from the last spin's stops, one of them a win.
    for (const Stops& stops : {Stops{7, 22, 1, 13, 4}, kQuietStops, Stops{3, 4, 4, 1, 1}}) {
        frames = 0;
        g.push(stops);
        player::click(g.ui().pplay[1]);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // More than 100 frames shows that the sleeper really watched an animation.
        QVERIFY(frames > 100);
        QCoreApplication::processEvents();
        // Once the remaining events have run, the window at rest must match a fresh paint too.
        QCOMPARE(wrongReel(), 0);
    }
    QCOMPARE(g.machine().record().games, 3);
}

void TestSpin::stopSounds_data()
{
    QTest::addColumn<QList<int>>("stops");
    QTest::addColumn<QList<Sound>>("sounds");
    const Sound stop = Sound::reelStop;
    // By these rows a special on reel 1 sounds in place of its stop, while a special on a later
    // reel sounds right after that reel's stop; on reel 4 or 5 it sounds only when an earlier reel
    // had one.
    QTest::newRow("no special") << QList<int>{1, 3, 2, 1, 1} << QList<Sound>{stop, stop, stop, stop, stop};
    QTest::newRow("scatter on reel 1")
        << QList<int>{10, 3, 2, 1, 1} << QList<Sound>{specialStop(1), stop, stop, stop, stop};
    QTest::newRow("wild on reel 2") << QList<int>{1, 1, 2, 1, 1}
                                    << QList<Sound>{stop, stop, specialStop(2), stop, stop, stop};
    QTest::newRow("scatter on reel 2")
        << QList<int>{1, 8, 2, 1, 1} << QList<Sound>{stop, stop, specialStop(2), stop, stop, stop};
    QTest::newRow("scatter on reel 3")
        << QList<int>{1, 3, 1, 1, 1} << QList<Sound>{stop, stop, stop, specialStop(3), stop, stop};
    QTest::newRow("wild on reel 3") << QList<int>{1, 3, 9, 1, 1}
                                    << QList<Sound>{stop, stop, stop, specialStop(3), stop, stop};
    QTest::newRow("wild on reel 4 alone")
        << QList<int>{1, 3, 2, 9, 1} << QList<Sound>{stop, stop, stop, stop, stop};
    QTest::newRow("wild on reel 4, scatter on reel 1")
        << QList<int>{10, 3, 2, 9, 1} << QList<Sound>{specialStop(1), stop, stop, stop, specialStop(4), stop};
    QTest::newRow("scatter on reel 4 alone")
        << QList<int>{1, 3, 2, 5, 1} << QList<Sound>{stop, stop, stop, stop, stop};
    QTest::newRow("scatter on reel 5 alone")
        << QList<int>{1, 3, 2, 1, 7} << QList<Sound>{stop, stop, stop, stop, stop};
    QTest::newRow("scatters on reels 3 and 5")
        << QList<int>{1, 3, 1, 1, 7}
        << QList<Sound>{stop, stop, stop, specialStop(3), stop, stop, specialStop(5)};
}

void TestSpin::stopSounds()
{
    QFETCH(QList<int>, stops);
    QFETCH(QList<Sound>, sounds);
    Table g;
    g.push(stopsOf(stops));
    g.press(1);
    const QList<Played>& played = g.sound.played;
    // The bet sound comes first, then the expected stop sounds, and then at most one more sound,
    // which must not be a stop.
    QVERIFY(played.size() >= sounds.size() + 1);
    QCOMPARE(played.front(), Sound::bet);
    QCOMPARE(played.mid(1, sounds.size()), QList<Played>(sounds.cbegin(), sounds.cend()));
    // At most the win-size sound follows.
    QVERIFY(played.size() <= sounds.size() + 2);
    if (played.size() == sounds.size() + 2)
        QVERIFY(!isReelStop(played.back()));
}

void TestSpin::freeSpinTakesNoStakeAndStaysSilent()
{
    // A credit of 25, which the staged series leaves at 0.
    Table g(25);
    Table& v = g;
    stageSeries(v.machine(), g.rng, 40, 2);
    const PlayerRecord before = v.machine().record();
    QCOMPARE(before.bank, 0);
    g.rng.draws.clear();
    g.sound.played.clear();
    // The count-up is switched on so that the yield can check that the spin's lock leaves it
    // running.
    v.timers().Timerwincounter->on();
    bool seen = false;
    g.yielder.at(2, [&] {
        seen = true;
        QVERIFY(v.timers().Timerwincounter->isOn()); // the lock leaves the count-up of a free spin alone
    });
    // A scatter on reel 1 and a wild on reel 2: the paid game would sound the special stops of both.
    g.push({10, 1, 2, 1, 1});
    g.rng.script.insert(g.rng.script.end() - 1, 25); // the multiplier draw, before the payout draw
    // The highest bet button, yet the free spin keeps a bet of 1 and takes no stake.
    g.press(6);

    QVERIFY(seen);
    // Five reels, then the multiplier range 25, then the payout range.
    QCOMPARE(g.rng.draws, std::vector<int>({22, 22, 22, 22, 22, 25, 4}));
    QVERIFY(g.sound.played.empty());
    QCOMPARE(v.machine().betperline(), qint16(1));
    const PlayerRecord& rec = v.machine().record();
    QCOMPARE(rec.bank, 0);
    QCOMPARE(rec.games, before.games);
    QCOMPARE(rec.wager, before.wager);
    QVERIFY(v.machine().thiswin() > 0);
    QCOMPARE(rec.total, before.total + v.machine().thiswin());
    QCOMPARE(v.machine().freespinsplayed(), qint16(4));
    // The series total grows by this spin's win on top of the 40 it was staged with.
    QCOMPARE(v.machine().freespinwin(), 40 + v.machine().thiswin());
}

void TestSpin::winSizeSounds_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("win");
    QTest::addColumn<Sound>("sound");
    QTest::newRow("no win") << 1 << 0 << Sound::none;
    QTest::newRow("10 coins") << 1 << 10 << Sound::smallestWin;
    // The bet in each row divides the win, so stopsWinning can find stops for it on one line.
    QTest::newRow("11 coins") << 1 << 11 << Sound::win112;
    QTest::newRow("21 coins") << 1 << 21 << Sound::win112;
    // A win of 22 to 30 coins borrows the gamble's hearts.
    QTest::newRow("22 coins") << 2 << 22 << Sound::hearts;
    QTest::newRow("750 coins") << 4 << 750 << Sound::win123;
    QTest::newRow("800 coins") << 1 << 800 << Sound::biggestWin;
}

void TestSpin::winSizeSounds()
{
    QFETCH(int, k);
    QFETCH(int, win);
    QFETCH(Sound, sound);
    const Stops stops = win == 0 ? kQuiet : stopsWinning(1, kBetLadder[k], win);
    QVERIFY(stops[0] != 0);
    Table g;
    g.machine().setLines(1);
    g.push(stops);
    g.press(k);
    QCOMPARE(g.machine().thiswin(), win);
    const QList<Played>& played = g.sound.played;
    // With no win, only the bet and stop sounds are played, the meter reads "No Win", and neither
    // the count-up nor the double button is offered.
    if (sound == Sound::none) {
        for (const Played& p : played)
            QVERIFY(p == Sound::bet || isReelStop(p));
        QCOMPARE(g.ui().LABWIN->text(), QStringLiteral("No Win"));
        QVERIFY(g.ui().lblwin->text().isEmpty());
        QVERIFY(!g.timers().Timerwincounter->isOn());
        QVERIFY(!g.ui().doublebutton->isEnabled());
    } else {
        QCOMPARE(played.back(), sound);
        QCOMPARE(g.sound.count(sound), 1);
    }
}

void TestSpin::countUp_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("win");
    QTest::addColumn<int>("winroll");
    QTest::addColumn<int>("ticks");
    // ticks counts the amounts below the win plus the tick that shows the win: for 101 coins, the
    // ten amounts 1 to 91 and one more make 11. A winroll of 0 shows the win in one tick.
    QTest::newRow("1 coin, counting") << 1 << 1 << 1 << 1;
    QTest::newRow("101 coins, counting") << 1 << 101 << 1 << 11;
    QTest::newRow("500 coins, counting") << 4 << 500 << 1 << 20;
    QTest::newRow("1000 coins, counting") << 5 << 1000 << 1 << 24;
    QTest::newRow("5000 coins, counting") << 6 << 5000 << 1 << 34;
    QTest::newRow("101 coins, any non-zero counts") << 1 << 101 << -1 << 11;
    QTest::newRow("101 coins, at once") << 1 << 101 << 0 << 1;
    QTest::newRow("5000 coins, at once") << 6 << 5000 << 0 << 1;
}

void TestSpin::countUp()
{
    QFETCH(int, k);
    QFETCH(int, win);
    QFETCH(int, winroll);
    QFETCH(int, ticks);
    const Stops stops = stopsWinning(1, kBetLadder[k], win);
    QVERIFY(stops[0] != 0);
    Table g(100000);
    Table& v = g;
    VexoControls& ui = v.ui();
    v.machine().setWinRoll(static_cast<qint16>(winroll));
    v.machine().setLines(1);
    g.push(stops);
    g.press(k);

    const qint32 afterStake = 100000 - kBetLadder[k];
    const qint32 afterWin = afterStake + win;
    // The record already holds the win, while the bank panel shows the credit after the stake
    // until the count ends.
    QCOMPARE(v.machine().record().bank, afterWin);
    QCOMPARE(ui.PANELBANK->text(), coinText(afterStake));
    GameTimer* counter = v.timers().Timerwincounter;
    QVERIFY(counter->isOn());
    QList<qint32> expected;
    if (winroll != 0)
        for (qint32 amount : kCountedAmounts)
            if (amount < win)
                expected << amount;
    QStringList shown;
    int n = 0;
    // At most 100 ticks; the tick that switches the counter off shows the final amounts and is
    // checked after the loop.
    while (counter->isOn() && n < 100) {
        v.handle([counter] { counter->tickNow(); });
        ++n;
        if (!counter->isOn())
            break;
        shown << ui.LABWIN->text();
        QCOMPARE(ui.lblwin->text(), dollartext(ui.LABWIN->text().toLongLong()));
        QCOMPARE(ui.PANELBANK->text(), coinText(afterStake));
        QCOMPARE(ui.Lblcredit->text(), dollartext(afterStake));
    }
    QStringList expectedText;
    for (qint32 amount : expected)
        expectedText << coinText(amount);
    QCOMPARE(shown, expectedText);
    QCOMPARE(n, ticks);
    QCOMPARE(ui.LABWIN->text(), coinText(win));
    QCOMPARE(ui.lblwin->text(), dollartext(win));
    QCOMPARE(ui.PANELBANK->text(), coinText(afterWin));
    QCOMPARE(ui.Lblcredit->text(), dollartext(afterWin));
}

void TestSpin::countUpCutShortByASpinShowsTheNewResult()
{
    const Stops winning = stopsWinning(1, 1, 101);
    QVERIFY(winning[0] != 0);
    Table g;
    g.machine().setLines(1);
    g.push(winning);
    g.press(1);
    GameTimer* counter = g.timers().Timerwincounter;
    QVERIFY(counter->isOn());

    // The player presses a bet while the count-up's tick yields; that spin loses.
    g.yielder.at(1, [&] {
        g.push(kQuiet);
        g.handle([&] { g.linesAndBets().pplay_MouseDown(1); });
    });
    g.tick(counter);

    QVERIFY(!counter->isOn());
    QCOMPARE(g.ui().LABWIN->text(), QStringLiteral("No Win"));
    QCOMPARE(g.ui().lblwin->text(), QString());
}

// A win counted only part of the way when the next paid spin starts: the next win is counted up from
// nothing again, neither from the amount left in the meter nor shown at once.
void TestSpin::countUpCutShortLeavesNothingToTheNextWin_data()
{
    QTest::addColumn<int>("nextWin");
    QTest::newRow("a smaller win") << 20;
    QTest::newRow("a larger win") << 101;
}

void TestSpin::countUpCutShortLeavesNothingToTheNextWin()
{
    QFETCH(int, nextWin);
    const Stops first = stopsWinning(1, 1, 101);
    const Stops next = stopsWinning(1, 1, nextWin);
    QVERIFY(first[0] != 0 && next[0] != 0);
    Table g;
    VexoControls& ui = g.ui();
    GameTimer* counter = g.timers().Timerwincounter;
    player::click(ui.payline[1]);
    g.push(first);
    player::click(ui.pplay[1]);
    g.tick(counter, 5);
    // Five ticks reach the fifth counted amount, 41.
    QCOMPARE(ui.LABWIN->text(), QStringLiteral("41"));

    g.push(next);
    player::click(ui.pplay[1]);

    QStringList shown;
    // The next win counts from 1 again and ends on itself; for 20 coins the meter shows 1, 11 and
    // then 20.
    for (int n = 0; n < 40 && counter->isOn(); ++n) {
        g.tick(counter);
        shown << ui.LABWIN->text();
    }
    QStringList expected;
    for (qint32 amount : kCountedAmounts)
        if (amount < nextWin)
            expected << coinText(amount);
    expected << coinText(nextWin);
    QCOMPARE(shown, expected);
}

void TestSpin::spinThatCouldNotBeCountedIsRefusedAloud_data()
{
    constexpr qint32 kMax = std::numeric_limits<qint32>::max();
    const QString cannotBook = QStringLiteral(
        "This bet cannot be played: what it could win, with the free spins it could award, would take this "
        "player's credit or statistics past the largest amount the machine can count.\rLower the bet or the "
        "number of lines.");
    const QString wagerFull = QStringLiteral(
        "This bet cannot be played: it would take the amount this player has wagered past the largest "
        "amount the machine can count.\rLower the bet or the number of lines.");
    const QString noSpinLeft = QStringLiteral(
        "No spin can be played any more: this player's credit or statistics are too close to the largest "
        "amount the machine can count for even the smallest bet.\rTo play on, choose another player slot in "
        "the options, or delete this player's details there.");
    const QString seriesGivenUp = QStringLiteral(
        "The free spins cannot go on: what they could win would take this player's credit or statistics "
        "past the largest amount the machine can count.\rThe series ends here, and what it has won is in "
        "the credit.");
    QTest::addColumn<QString>("presser");
    QTest::addColumn<QString>("key"); // the record's key that stands near the top, and its value
    QTest::addColumn<qint32>("value");
    QTest::addColumn<QString>("message");
    // The spin itself would fit beside this credit; the series it could award would not.
    QTest::newRow("a bet face, a series that could not be played") << "face"
                                                                   << "bank" << kMax - 7000000 << cannotBook;
    QTest::newRow("a bet face, the amount wagered") << "face"
                                                    << "wager" << kMax - 10 << wagerFull;
    QTest::newRow("a bet face, no bet at all") << "face"
                                               << "bank" << kMax - 100 << noSpinLeft;
    QTest::newRow("autoplay, no bet at all") << "autoplay"
                                             << "total" << kMax - 100 << noSpinLeft;
    // Coins dropped in during the series leave no room for the next free spin.
    QTest::newRow("the free-spin run under autoplay") << "series"
                                                      << "bank" << 10000 << seriesGivenUp;
}

// Near the top of the 32-bit range no win could be counted in full: the player is told why before he
// pays, autoplay ends, and a series that cannot go on ends with its total in the credit. Nothing presses
// again in silence.
void TestSpin::spinThatCouldNotBeCountedIsRefusedAloud()
{
    QFETCH(QString, presser);
    QFETCH(QString, key);
    QFETCH(qint32, value);
    QFETCH(QString, message);
    constexpr qint32 kMax = std::numeric_limits<qint32>::max();
    Table g;
    // The value is stored, and then player slot 1 is opened again so that the machine reads it.
    g.storeRecord(key, QString::number(value));
    g.machine().open(QStringLiteral("1"));
    g.store.values.insert(QStringLiteral("notice/autoplay"), QStringLiteral("-1"));
    const bool series = presser == "series";
    qint32 expected = g.machine().record().bank;
    if (series) {
        g.push({1, 3, 1, 5, 7}); // three specials: 125 coins and a series
        g.handle([&] { g.autoplay().autoplayon_MouseDown(); });
        QVERIFY(g.machine().freespinmode());
        QVERIFY(g.autoplay().isOn());
        // A free spin's largest win, ten times 25 lines at 1500 and five specials at 20 times the stake,
        // no longer fits beside the credit and the series total.
        const qint32 room = kMax - qint32(g.machine().settledRecord().bank) - 10 * (25 * 1500 + 25 * 20);
        QVERIFY(g.machine().insert(room + 1));
        // The expected credit also takes the inserted coins, the 125-coin win and the 25-coin
        // stake.
        expected += room + 1 + 125 - 25;
        // The count-up ends, the rest clock runs and the respin timer fires, which brings on the
        // free spin that cannot be played.
        g.tick(g.timers().Timerwincounter);
        g.tick(g.timers().tmrtick, 26);
        g.tick(g.timers().Timerrespin);
    } else if (presser == "autoplay") {
        g.handle([&] { g.autoplay().autoplayon_MouseDown(); });
    } else {
        g.handle([&] { g.linesAndBets().pplay_MouseDown(1); });
    }

    // Exactly one information message, with the game's title.
    QCOMPARE(g.messages.shown.size(), size_t(1));
    QCOMPARE(g.messages.shown[0].text, message);
    QCOMPARE(g.messages.shown[0].title, QStringLiteral("Vavur_vexo"));
    QCOMPARE(g.messages.shown[0].style, int(MessageStyle::information));
    QVERIFY(!g.autoplay().isOn());
    QVERIFY(!g.machine().seriesUnderWay() && g.machine().maySpin());
    QCOMPARE(g.machine().record().bank, expected);
    QCOMPARE(g.store.values.value(QStringLiteral("player1/bank")), QString::number(expected));
    if (!series) {
        // Games stay at 0, since the refusal comes before any draw.
        QVERIFY(g.rng.draws.empty()); // refused before the reels were drawn
        QCOMPARE(g.machine().record().games, 0);
    }
    QVERIFY(g.ui().pplay[1]->isEnabled() && g.ui().notes->isEnabled());
    QVERIFY(!g.ui().panfreespin->isHidden());
    if (series)
        QVERIFY(g.keyboard().keypreview());

    // The clock goes on: nothing presses again.
    const size_t draws = g.rng.draws.size();
    g.tick(g.timers().tmrtick, 30);
    g.tick(g.timers().tmrautospin);
    g.tick(g.timers().Timerrespin);
    QCOMPARE(g.rng.draws.size(), draws);
    QCOMPARE(g.messages.shown.size(), size_t(1));
}

void TestSpin::pressDuringAYieldChangesNothing_data()
{
    QTest::addColumn<int>("presser");
    QTest::addColumn<bool>("redrawn");
    for (Presser p : kPressers) {
        // Each presser runs twice, with and without a result that is taken back.
        QTest::addRow("%s", nameOf(p)) << int(p) << false;
        QTest::addRow("%s, re-drawn spin", nameOf(p)) << int(p) << true;
    }
}

void TestSpin::pressDuringAYieldChangesNothing()
{
    QFETCH(int, presser);
    QFETCH(bool, redrawn);
    const Presser p = static_cast<Presser>(presser);
    Table g(10000);
    Table& v = g;
    // The autoplay timer's press comes in the yields of an autoplay spin.
    const bool autoplaySpin = p == Presser::autoplayTimer;
    if (autoplaySpin) {
        g.store.values.insert(QStringLiteral("notice/autoplay"), QStringLiteral("-1"));
        // Both paths play a bet of 3, so the wager below is 3 × 25 = 75 either way.
        QVERIFY(v.machine().setBet(3));
    }
    if (redrawn) {
        v.machine().setPayout(4);
        // A win of 153 is above twice the stake of 75, and with a payout draw of 2 the result is
        // taken back before the quiet one.
        g.push(stopsWinning(25, 3, 153), 2);
    }
    g.push(kQuiet, 3);
    // The same press arrives in every yield of the running spin, and in none of its own.
    int pressed = 0;
    bool inside = false;
    g.yielder.everyYield = [&] {
        // The guard stops a press delivered inside a yield from pressing again through its own
        // yields; after a failure the presses stop, so one fault is reported only once.
        if (inside || QTest::currentTestFailed())
            return;
        inside = true;
        ++pressed;
        expectNoEffect(g, p);
        inside = false;
    };
    if (autoplaySpin)
        g.handle([&] { g.autoplay().autoplayon_MouseDown(); });
    else
        g.press(3);
    // Cleared before the checks, so that later yields press nothing.
    g.yielder.everyYield = nullptr;

    // The press, three in the reset, the evaluation's start, before the animation and two after the
    // win-size sound; a result taken back adds its reset and its evaluation's start.
    QCOMPARE(pressed, redrawn ? 12 : 8);
    // Six draws for one result, twelve with the one taken back.
    QCOMPARE(g.rng.draws.size(), size_t(redrawn ? 12 : 6));
    QCOMPARE(g.sound.count(Sound::bet), 1);
    QCOMPARE(v.machine().record().games, 1);
    QCOMPARE(v.machine().record().wager, 75);
    QCOMPARE(v.machine().betperline(), qint16(3));
    QCOMPARE(v.machine().howmanylines(), qint16(25));
    for (int reel = 1; reel <= 5; ++reel)
        QCOMPARE(v.ui().reels->top(reel), -kQuiet[reel - 1] * 125);
}

void TestSpin::noSpinOverTheGambleOrAnUncollectedSeries_data()
{
    QTest::addColumn<int>("condition");
    QTest::newRow("gamble panel open") << 0;
    QTest::newRow("gamble bet running") << 1;
    QTest::newRow("series awaits its collect") << 2;
}

void TestSpin::noSpinOverTheGambleOrAnUncollectedSeries()
{
    QFETCH(int, condition);
    Table g(10000);
    Machine& m = g.machine();
    switch (condition) {
    case 0:
    case 1:
        // A paid win of 60 opens the gamble; in case 1 a bet of 2 is also running.
        stagePaidSpin(m, g.rng, 60);
        QVERIFY(m.enterGamble());
        if (condition == 1)
            QVERIFY(m.beginBet(2));
        break;
    case 2: stageSeries(m, g.rng, 300, 10); break;
    }
    g.rng.draws.clear();
    // The free-spin run and the line button are left out here; every other presser must change
    // nothing and draw nothing.
    for (Presser p :
         {Presser::betButton, Presser::betFace, Presser::space, Presser::autoplayOn, Presser::autoplayTimer})
        expectNoEffect(g, p);
    QVERIFY(g.rng.draws.empty());
}

void TestSpin::unlock_data()
{
    QTest::addColumn<bool>("autoplay");
    QTest::newRow("autoplay off") << false;
    QTest::newRow("autoplay on") << true;
}

void TestSpin::unlock()
{
    QFETCH(bool, autoplay);
    Table g(10000);
    Table& v = g;
    VexoControls& ui = v.ui();
    for (int k = 1; k <= 26; ++k)
        ui.lin[k]->setEnabled(true);
    g.push(kQuiet);
    if (autoplay)
        v.handle([&] { v.autoplay().autoplayon_MouseDown(); });
    else
        v.handle([&] { v.linesAndBets().pplay_MouseDown(2); });

    QCOMPARE(g.rng.draws.size(), size_t(6));
    QVERIFY(!v.machine().spinRunning());
    QCOMPARE(v.keyboard().keycount(), 0);
    QVERIFY(ui.autoplayon->isEnabled());
    for (int k = 1; k <= 25; ++k)
        QVERIFY(!ui.lin[k]->isEnabled());
    QVERIFY(ui.lin[26]->isEnabled());
    // Under autoplay the bet and line inputs, the coin slot and the notes stay closed while the
    // autoplay timer runs; options and the keyboard preview are open either way.
    const bool open = !autoplay;
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(ui.play[k], open);
        QCOMPARE(ui.pplay[k]->isEnabled(), open);
    }
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(ui.payline[k]->isEnabled(), open);
    QCOMPARE(ui.coinsin->isEnabled(), open);
    QCOMPARE(ui.notes->isEnabled(), open);
    QCOMPARE(v.timers().tmrautospin->isOn(), autoplay);
    QCOMPARE(v.autoplay().isOn(), autoplay);
    QVERIFY(ui.btnoptions->isEnabled());
    QVERIFY(v.keyboard().keypreview());
}

QTEST_MAIN(TestSpin)
#include "tst_spin.moc"
