/*
 * Checks a Machine's rules for money, counts and phases by replaying scripted sessions on a memory
 * store with a scripted random source. Bench writes a player record into the store, opens slot 1
 * at 25 lines and a bet of 1, and turns each Step into one or more machine calls. Its snapshot
 * flattens every readable value into one string, and its stored reopens the store in a second
 * machine. paidSpin and series build the scripts most rows use, and the data functions pair them
 * with expected credits and totals. A row passes only if every step keeps the balance and the
 * saved record, or, for a refused call, leaves the snapshot, the store's writes and the draws
 * untouched.
 */
#include "fakeports.h"

#include "common/machine.h"
#include "common/paytable.h"

#include <QRegularExpression>
#include <QTest>

#include <limits>

using namespace vexo;
using namespace vexo::test;

namespace {

// The top of qint32; the range rows set their amounts just under it, so that one coin, note, stake
// or win more crosses it.
constexpr qint32 kMax = std::numeric_limits<qint32>::max();

// One call on the machine, as a scripted session makes it.
enum class Op {
    insert,   // a: coins
    begin,    // a spin is pressed
    bookPaid, // a: win, b: payout draw
    bookFree, // a: win before the multiplier, b: payout draw, c: multiplier
    award,    // a: specials
    count,    // a spin of the series ends
    end,      // the spin ends
    collect,  // the series total
    offer,    // the gamble is offered
    enter,    // the gamble takes the amount on offer
    bet,      // a: factor, b: 1 when the card wins
    take,     // TAKE WIN
    exit,     // the exit credits what is on its way
};

// One scripted call and its arguments. b and c default to 1, so a bookPaid step that names only a
// win books it with a draw of 1, a bookFree step uses a multiplier of 1, and a bet step wins
// unless b is set to 0.
struct Step {
    Op op;
    qint32 a = 0;
    qint32 b = 1;
    qint32 c = 1;
};
using Steps = QList<Step>;

// A machine on a store in memory, opened on slot 1 with the given record.
struct Bench {
    // Writes bank, total and wager as text under player1/ so that open reads them as slot 1's
    // record. With 25 lines at a bet of 1, each paid spin stakes 25. The defaults give a credit of
    // 1000 and a total won of 5000.
    explicit Bench(qint32 bank = 1000, qint32 total = 5000, qint32 wager = 0)
    {
        for (const auto& [key, value] : {std::pair{"bank", bank}, {"total", total}, {"wager", wager}})
            store.values.insert(QStringLiteral("player1/") + QLatin1String(key), QString::number(value));
        // open reads the values just inserted, so it must follow the loop; tests that change a
        // stored key later call open again for the same reason.
        m.open(QStringLiteral("1"));
        m.setLines(25);
        m.setBet(1);
    }

    // Replays one Step on the machine; run(Steps) below replays a list in order.
    void run(const Step& s)
    {
        switch (s.op) {
        case Op::insert: m.insert(s.a); break;
        case Op::begin: m.beginSpin(); break;
        case Op::bookPaid:
            // The draw is pushed just before the booking that uses it, so a session's script holds
            // one value per booking; everyOperationKeepsTheBalanceAndTheRecord requires the script
            // to be empty at its end.
            rng.push({s.b});
            m.bookPaidSpin(s.a, rng);
            break;
        case Op::bookFree:
            rng.push({s.b});
            // The multiplier is narrowed to qint16 for bookFreeSpin; scripted multipliers stay
            // small.
            m.bookFreeSpin(s.a, static_cast<qint16>(s.c), rng);
            break;
        case Op::award: m.awardSeries(s.a); break;
        case Op::count: m.countFreeSpin(); break;
        case Op::end: m.endSpin(); break;
        case Op::collect: m.collectSeries(); break;
        case Op::offer: m.offerGamble(); break;
        case Op::enter: m.enterGamble(); break;
        // A bet step always plays the whole round: begin with the factor, book the card's outcome
        // (b of 1 wins, anything else loses), then end.
        case Op::bet:
            m.beginBet(s.a);
            m.bookBet(s.b == 1);
            m.endBet();
            break;
        case Op::take: m.takeWin(); break;
        // The exit is asked, begun and ended in that order within one step, so a script cannot
        // leave it half done.
        case Op::exit:
            m.askExit();
            m.beginExit();
            m.endExit();
            break;
        }
    }
    void run(const Steps& steps)
    {
        for (const Step& s : steps)
            run(s);
    }

    // Everything the machine holds, so that two moments can be compared whole.
    QString snapshot() const
    {
        // Phase flags go in as ints. Any field a refused call touched makes two strings differ,
        // and payoutControl edits the win and mult fields of such a string by pattern, so their
        // wording matters there.
        const PlayerRecord& r = m.record();
        const Phase& p = m.phase();
        return QStringLiteral(
                   "bank %1 inv %2 wager %3 total %4 games %5 spins %6 | lines %7 bet %8 | win %9 "
                   "mult %10 | series %11/%12 won %13 last %14 | offer %15 risk %16 | phase %17 %18 "
                   "%19")
            .arg(r.bank)
            .arg(r.amountinvested)
            .arg(r.wager)
            .arg(r.total)
            .arg(r.games)
            .arg(r.howmanyspins)
            .arg(m.howmanylines())
            .arg(m.betperline())
            .arg(m.thiswin())
            .arg(m.wildmultiplier())
            .arg(m.freespinsplayed())
            .arg(m.freespinstotal())
            .arg(m.freespinwin())
            .arg(m.lastfreespinwin())
            .arg(m.gambleOffered())
            .arg(m.riskamount())
            .arg(int(p.play))
            .arg(int(p.running))
            .arg(int(p.exit));
    }

    // The record a machine started afresh on the same store would find.
    PlayerRecord stored()
    {
        // A second machine on the same store sees only what m has written, so its record is what a
        // restart at this moment would find.
        Machine reopened(store);
        reopened.open(QStringLiteral("1"));
        return reopened.record();
    }

    // Members are built in declaration order, so store and rng exist before m is constructed on
    // store.
    MemoryStore store;
    ScriptedRng rng;
    Machine m{store};
};

// Only the money and count fields, so that records are compared on what a crash or an exit settles
// and not on options.
QString money(const PlayerRecord& r)
{
    return QStringLiteral("bank %1 inv %2 wager %3 total %4 games %5 spins %6")
        .arg(r.bank)
        .arg(r.amountinvested)
        .arg(r.wager)
        .arg(r.total)
        .arg(r.games)
        .arg(r.howmanyspins);
}

// A paid spin at 25 lines and a bet of 1 that wins, standing.
Steps paidSpin(qint32 win)
{
    // Begin, book the win with a draw of 1, offer the gamble, end. paidSpin(0) then paidSpin(40)
    // from a credit of 1000 gives 1000 - 25 - 25 + 40 = 990, and a total of 5000 + 40.
    return {{Op::begin}, {Op::bookPaid, win}, {Op::offer}, {Op::end}};
}

// A paid spin that awards a series with three specials, then free spins that each win, the last one
// winning `last`, until the series ends.
Steps series(qint32 awardWin, qint32 each, qint32 last, int multiplier = 1)
{
    // The awarding spin takes five steps and each free spin four more, 45 in all; this is why
    // mid(0, 5), mid(0, 9) and mid(0, 13) stop after the award, after one free spin and after two.
    Steps s = {{Op::begin}, {Op::bookPaid, awardWin}, {Op::award, 3}, {Op::count}, {Op::end}};
    // freespinAward(3) is 11, as seriesCountsStayWithin16Bits adds up. The awarding spin's own
    // count is the first of them, which leaves 10 free spins. series(125, 20, 20) from 1000 gives
    // 1000 - 25 + 125 + 10 x 20 = 1300.
    const int spins = freespinAward(3) - 1;
    for (int n = 1; n <= spins; ++n)
        s += {{Op::begin}, {Op::bookFree, n == spins ? last : each, 1, multiplier}, {Op::count}, {Op::end}};
    return s;
}

} // namespace

// Lets Steps be a QTest column type.
Q_DECLARE_METATYPE(Steps)

class TestMachine : public QObject {
    Q_OBJECT
private slots:
    void everyOperationKeepsTheBalanceAndTheRecord_data();
    void everyOperationKeepsTheBalanceAndTheRecord();
    void refusedOperationsChangeNothing_data();
    void refusedOperationsChangeNothing();
    void spinsNearTheTopOfTheRange_data();
    void spinsNearTheTopOfTheRange();
    void payoutControl_data();
    void payoutControl();
    void takeWinAddsOnlyWhatTheGambleAdded_data();
    void takeWinAddsOnlyWhatTheGambleAdded();
    void phaseDecidesWhatMayStart();
    void slotSwitchReadsTheSlotAndKeepsTheSound();
    void slotSwitchFallsBackToSpeed1_data();
    void slotSwitchFallsBackToSpeed1();
    void seriesCountsStayWithin16Bits();
    void aSaveThatFailsIsToldOnce();
};

void TestMachine::everyOperationKeepsTheBalanceAndTheRecord_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<qint32>("bank");
    QTest::addColumn<qint32>("total");
    // A credit of 1000 and 5000 won so far; a stake of 25.
    QTest::newRow("coins and notes") << Steps{{Op::insert, 25}, {Op::insert, 25}, {Op::insert, 5000}} << 6050
                                     << 5000;
    QTest::newRow("paid spins") << paidSpin(0) + paidSpin(40) << 990 << 5040;
    // Both bookings draw 3. The 500 is taken back and the 40 stands, so the credit is 1000 - 25 +
    // 40 = 1015, and the 500 never reaches the total.
    QTest::newRow("a result taken back, then one that stands")
        << Steps{{Op::begin}, {Op::bookPaid, 500, 3}, {Op::bookPaid, 40, 3}, {Op::end}} << 1015 << 5040;
    QTest::newRow("a series and its collect") << series(125, 20, 20) + Steps{{Op::collect}} << 1300 << 5325;
    // With a multiplier of 3, each free spin books 60: 1100 + 10 x 60 = 1700, and a total of 5125
    // + 600.
    QTest::newRow("a series with a multiplier")
        << series(125, 20, 20, 3) + Steps{{Op::collect}} << 1700 << 5725;
    // The 100 is doubled to 200, then quadrupled to 800. The take leaves 1075 - 100 + 800 = 1775
    // and adds 700 to the total.
    QTest::newRow("a gamble won twice and taken")
        << paidSpin(100) + Steps{{Op::enter}, {Op::bet, 2}, {Op::bet, 4}, {Op::take}} << 1775 << 5800;
    // The second bet loses: the 100 taken into the gamble is gone, so 1075 - 100 = 975, while the
    // total keeps the spin's 100.
    QTest::newRow("a gamble lost") << paidSpin(100) + Steps{{Op::enter}, {Op::bet, 2}, {Op::bet, 2, 0}} << 975
                                   << 5100;
    // The collected series total of 325 is what the gamble takes. Doubled and taken, it adds 325
    // to both the credit and the total: 1625 and 5650.
    QTest::newRow("a collected series total gambled and taken")
        << series(125, 20, 20) + Steps{{Op::collect}, {Op::offer}, {Op::enter}, {Op::bet, 2}, {Op::take}}
        << 1625 << 5650;
    // The note is credited beside the open gamble. A take with no bet played returns the 100
    // unchanged, so 1075 + 5000.
    QTest::newRow("notes over the open gamble")
        << paidSpin(100) + Steps{{Op::enter}, {Op::insert, 5000}, {Op::take}} << 6075 << 5100;
    QTest::newRow("the exit credits a series total not collected")
        << series(125, 20, 20) + Steps{{Op::exit}} << 1300 << 5325;
    // What a crash after the second free spin finds: the record has no place for the spins left.
    QTest::newRow("a crash in a series under way") << series(125, 20, 20).mid(0, 13) << 1140 << 5165;
    // One free spin was played before the exit: 1100 + 20.
    QTest::newRow("the exit credits a series under way")
        << series(125, 20, 20).mid(0, 9) + Steps{{Op::exit}} << 1120 << 5145;
    // The exit credits the 200 at risk: 1075 - 100 + 200.
    QTest::newRow("the exit takes the amount at risk")
        << paidSpin(100) + Steps{{Op::enter}, {Op::bet, 2}, {Op::exit}} << 1175 << 5200;
}

// Replays each row step by step and checks two rules after every step: the machine's balance
// holds, and the stored record equals the settled one.
void TestMachine::everyOperationKeepsTheBalanceAndTheRecord()
{
    QFETCH(Steps, steps);
    QFETCH(qint32, bank);
    QFETCH(qint32, total);
    Bench b;
    qint32 gambleStake = 0;
    for (const Step& s : steps) {
        const qint64 before = b.m.balance();
        // Read before the entry runs: the amount the gamble takes, which a lost bet later removes
        // from the balance.
        if (s.op == Op::enter)
            gambleStake = b.m.gambleAmount();
        b.run(s);
        const bool lost = s.op == Op::bet && s.b == 0;
        // A won bet leaves the balance where it was. A lost one lowers it by the stake taken at
        // entry, not by what was at risk: in "a gamble lost" it drops by 100, though 200 rode on
        // the losing card.
        QCOMPARE(b.m.balance(), lost ? before - gambleStake : before);
        // A crash now would find the record as an exit now would leave it.
        QCOMPARE(money(b.stored()), money(b.m.settledRecord()));
    }
    QCOMPARE(b.m.settledRecord().bank, bank);
    QCOMPARE(b.m.settledRecord().total, total);
    // Every draw that was pushed was used by a booking.
    QVERIFY(b.rng.script.empty());
}

// Each value names one call that must fail; the test's switch makes that call after the row's
// setup.
enum class Refused {
    notesPastTheLimit,
    notesInASeries,
    notesStrandingTheRisk,
    coinsPastTheAmountInserted,
    spinInsideASpin,
    spinOverTheGamble,
    spinOverACollect,
    spinAfterTheExitAsked,
    stakeNotCovered,
    winCouldNotBeCredited,
    winCouldNotBeCounted,
    freeWinCouldNotBeCredited,
    secondBooking,
    entryWithNothingOnOffer,
    entryDuringASpin,
    suitWinCouldNotBeCredited,
    colourWinCouldNotBeCounted,
    betInsideABet,
    takeInsideABet,
    collectWithNoSeriesEnded,
    slotSwitchWithASeriesTotal,
    clearingOverTheGamble,
    linesInASeries,
    betAfterTheBooking,
};

void TestMachine::refusedOperationsChangeNothing_data()
{
    QTest::addColumn<qint32>("bank");
    QTest::addColumn<qint32>("total");
    QTest::addColumn<Steps>("setup");
    QTest::addColumn<Refused>("refused");
    const Steps none;
    const Steps gamble = paidSpin(100) + Steps{{Op::enter}};
    const Steps seriesEnded = series(125, 20, 20);
    // kMax - 4999 + 5000 would be kMax + 1.
    QTest::newRow("notes past the limit") << kMax - 4999 << 0 << none << Refused::notesPastTheLimit;
    QTest::newRow("notes from a series' award to its collect")
        << 1000 << 0 << series(125, 20, 20).mid(0, 5) << Refused::notesInASeries;
    // 100 at risk and a credit that 5000 more would just fit.
    QTest::newRow("notes that would strand the amount at risk")
        << 1000 << 0 << gamble + Steps{{Op::insert, kMax - 6074}} << Refused::notesStrandingTheRisk;
    // The test stores kMax - 24 as the amount inserted, so 25 more coins would pass kMax.
    QTest::newRow("coins past the amount inserted") << 0 << 0 << none << Refused::coinsPastTheAmountInserted;
    QTest::newRow("a spin inside a spin") << 1000 << 0 << Steps{{Op::begin}} << Refused::spinInsideASpin;
    QTest::newRow("a spin over the open gamble") << 1000 << 0 << gamble << Refused::spinOverTheGamble;
    QTest::newRow("a spin over a total to collect") << 1000 << 0 << seriesEnded << Refused::spinOverACollect;
    QTest::newRow("a spin once the exit is asked") << 1000 << 0 << none << Refused::spinAfterTheExitAsked;
    // A credit of 24 cannot cover the stake of 25.
    QTest::newRow("a stake the credit does not cover")
        << 24 << 0 << Steps{{Op::begin}} << Refused::stakeNotCovered;
    // Far less room than the largest win a 25-coin spin could bring plus its series;
    // spinsNearTheTopOfTheRange_data puts the spin's share alone at 38000.
    QTest::newRow("a win that could not be credited")
        << kMax - 30000 << 0 << Steps{{Op::begin}} << Refused::winCouldNotBeCredited;
    // The same lack of room, this time on the total won.
    QTest::newRow("a win that could not be counted")
        << 1000 << kMax - 30000 << Steps{{Op::begin}} << Refused::winCouldNotBeCounted;
    // A series is awarded only where it can be played to its end: coins dropped in since leave no room.
    QTest::newRow("a free win that could not be credited")
        << 1000 << 0 << series(125, 20, 20).mid(0, 5) + Steps{{Op::insert, kMax - 300000}}
        << Refused::freeWinCouldNotBeCredited;
    // The first booking stood, so the spin already has its result.
    QTest::newRow("a second booking of one spin")
        << 1000 << 0 << Steps{{Op::begin}, {Op::bookPaid, 40}} << Refused::secondBooking;
    // A win of 0 leaves nothing to offer.
    QTest::newRow("an entry with nothing on offer")
        << 1000 << 0 << paidSpin(0) << Refused::entryWithNothingOnOffer;
    // The offer still stands, but a new spin is running.
    QTest::newRow("an entry during a spin")
        << 1000 << 0 << paidSpin(100) + Steps{{Op::begin}} << Refused::entryDuringASpin;
    // 100 doubled 22 times is at risk: doubled once more it fits beside the credit, quadrupled not.
    Steps doubled = gamble;
    // 100 x 2^22 = 419430400 is at risk beside a credit of 500000975. Doubled once more, 838860800
    // + 500000975 fits under kMax; quadrupled, 1677721600 + 500000975 does not.
    for (int n = 0; n < 22; ++n)
        doubled += {Op::bet, 2};
    QTest::newRow("a suit win that could not be credited")
        << 1000 << 0 << doubled + Steps{{Op::insert, 500000000}} << Refused::suitWinCouldNotBeCredited;
    // 25600 at risk: its take fits the total won, that of the next colour win would not.
    Steps counted = gamble;
    // 100 x 2^8 = 25600. The total is kMax - 38000 after the spin's 100. Taking now adds 25500,
    // but another factor-2 win would put 51200 at risk, and its take would add 51100.
    for (int n = 0; n < 8; ++n)
        counted += {Op::bet, 2};
    QTest::newRow("a colour win whose take could not be counted")
        << 1000 << kMax - 38100 << counted << Refused::colourWinCouldNotBeCounted;
    // The setup leaves the gamble open; the test opens a bet itself before the refused call.
    QTest::newRow("a bet inside a bet") << 1000 << 0 << gamble << Refused::betInsideABet;
    QTest::newRow("a take inside a bet") << 1000 << 0 << gamble << Refused::takeInsideABet;
    // The series is still running, so there is nothing to collect.
    QTest::newRow("a collect with no series ended")
        << 1000 << 0 << series(125, 20, 20).mid(0, 9) << Refused::collectWithNoSeriesEnded;
    QTest::newRow("a slot switch with a series total on its way")
        << 1000 << 0 << seriesEnded << Refused::slotSwitchWithASeriesTotal;
    QTest::newRow("clearing the player over the gamble")
        << 1000 << 0 << gamble << Refused::clearingOverTheGamble;
    QTest::newRow("lines changed in a series")
        << 1000 << 0 << series(125, 20, 20).mid(0, 5) << Refused::linesInASeries;
    QTest::newRow("a bet changed once the spin is booked")
        << 1000 << 0 << Steps{{Op::begin}, {Op::bookPaid, 0}} << Refused::betAfterTheBooking;
}

void TestMachine::refusedOperationsChangeNothing()
{
    QFETCH(qint32, bank);
    QFETCH(qint32, total);
    QFETCH(Steps, setup);
    QFETCH(Refused, refused);
    Bench b(bank, total);
    // The amount inserted must sit at kMax - 24 for this case, and open reads it again from the
    // store.
    if (refused == Refused::coinsPastTheAmountInserted) {
        b.store.values.insert(QStringLiteral("player1/amountinvested"), QString::number(kMax - 24));
        b.m.open(QStringLiteral("1"));
    }
    b.run(setup);
    // The exit is asked only after the setup, so that phase alone blocks the spin.
    if (refused == Refused::spinAfterTheExitAsked)
        b.m.askExit();
    // Shows that a factor-2 bet is still allowed, so the refused factor-4 bet fails on the credit
    // alone.
    if (refused == Refused::suitWinCouldNotBeCredited)
        QVERIFY(b.m.mayBet(2));
    // Everything is captured here and compared after the call; the write count shows the store was
    // not touched either.
    const QString before = b.snapshot();
    const auto writes = b.store.writes.size();
    Machine& m = b.m;

    // Starts true, so a case that sets nothing fails the check below.
    bool done = true;
    switch (refused) {
    case Refused::notesPastTheLimit: done = m.insert(5000); break;
    case Refused::notesInASeries: done = m.takesNotes(); break;
    case Refused::notesStrandingTheRisk: done = m.insert(5000); break;
    case Refused::coinsPastTheAmountInserted: done = m.insert(25); break;
    case Refused::spinInsideASpin:
    case Refused::spinOverTheGamble:
    case Refused::spinOverACollect:
    case Refused::spinAfterTheExitAsked:
        // maySpin must already say no, in agreement with beginSpin.
        QVERIFY(!m.maySpin());
        done = m.beginSpin();
        break;
    case Refused::stakeNotCovered:
    case Refused::winCouldNotBeCredited:
    case Refused::winCouldNotBeCounted:
    case Refused::secondBooking:
        // A draw is offered, so that a refusal cannot come from an empty script.
        b.rng.push({1});
        done = m.bookPaidSpin(0, b.rng) != Machine::Booking::refused;
        break;
    case Refused::freeWinCouldNotBeCredited:
        // The setup left a series running. A free spin is begun, its booking is refused and the
        // spin is ended, and the snapshot must still match.
        QVERIFY(m.freespinmode());
        QVERIFY(m.beginSpin());
        b.rng.push({1});
        done = m.bookFreeSpin(0, 2, b.rng) != Machine::Booking::refused;
        m.endSpin();
        break;
    case Refused::entryWithNothingOnOffer:
    case Refused::entryDuringASpin: done = m.enterGamble(); break;
    case Refused::suitWinCouldNotBeCredited: done = m.beginBet(4); break;
    case Refused::colourWinCouldNotBeCounted: done = m.beginBet(2); break;
    case Refused::betInsideABet:
    case Refused::takeInsideABet: {
        // One bet is opened and captured. The second bet, or the take, inside it must leave that
        // state alone, and endBet without a booking then returns to the outer snapshot.
        QVERIFY(m.beginBet(2));
        const QString inside = b.snapshot();
        done = refused == Refused::betInsideABet ? m.beginBet(2) : m.takeWin();
        QCOMPARE(b.snapshot(), inside);
        m.endBet();
        break;
    }
    case Refused::collectWithNoSeriesEnded: done = m.collectSeries(); break;
    case Refused::slotSwitchWithASeriesTotal: done = m.switchSlot(QStringLiteral("2")); break;
    case Refused::clearingOverTheGamble: done = m.clearPlayer(); break;
    case Refused::linesInASeries: done = m.setLines(5); break;
    case Refused::betAfterTheBooking: done = m.setBet(20); break;
    }

    QVERIFY(!done);
    QCOMPARE(b.snapshot(), before);
    QCOMPARE(b.store.writes.size(), writes);
    // The refused booking may leave its one draw unread.
    QVERIFY(b.rng.script.size() <= 1);
}

void TestMachine::spinsNearTheTopOfTheRange_data()
{
    using Limit = Machine::SpinLimit;
    QTest::addColumn<qint32>("bank");
    QTest::addColumn<qint32>("total");
    QTest::addColumn<qint32>("wager");
    QTest::addColumn<qint32>("games");
    QTest::addColumn<Limit>("limit");
    // The largest win of a spin: every line paying 1500 times its bet (five hippies) and five specials
    // paying 20 times the stake; the largest series it can award: 20 free spins, each winning that ten
    // times over.
    constexpr qint64 kStake = 25;
    // 25 lines x 1500 + 25 x 20 = 38000.
    constexpr qint64 kLargest = 25 * 1500 + kStake * 20;
    // 20 x 10 x 38000 = 7600000.
    constexpr qint64 kSeries = 20 * 10 * kLargest;
    // One line at a bet of 1: 1500 + 20 = 1520, and a series of 304000.
    constexpr qint64 kSmallest = 1 * 1500 + 1 * 20;
    constexpr qint64 kSmallestSeries = 20 * 10 * kSmallest;
    // Narrows the qint64 bounds to the qint32 columns; each value computed here stays within
    // qint32.
    const auto at = [](qint64 value) { return static_cast<qint32>(value); };
    // Credited: the credit after the stake, plus the spin's and its series' wins.
    QTest::newRow("credit at the top")
        << at(kMax - (kLargest - kStake + kSeries)) << 0 << 0 << 0 << Limit::none;
    QTest::newRow("credit one coin above")
        << at(kMax - (kLargest - kStake + kSeries) + 1) << 0 << 0 << 0 << Limit::win;
    // Counted: the total won, plus the same wins.
    QTest::newRow("total won at the top") << 1000 << at(kMax - (kLargest + kSeries)) << 0 << 0 << Limit::none;
    QTest::newRow("total won one coin above")
        << 1000 << at(kMax - (kLargest + kSeries) + 1) << 0 << 0 << Limit::win;
    QTest::newRow("amount wagered at the top") << 1000 << 0 << at(kMax - kStake) << 0 << Limit::none;
    // One coin more than the stake has room for gives Limit::wager.
    QTest::newRow("amount wagered one coin above") << 1000 << 0 << at(kMax - kStake + 1) << 0 << Limit::wager;
    QTest::newRow("games played at the top") << 1000 << 0 << 0 << kMax - 1 << Limit::none;
    // With games at kMax no further game can be counted, so every stake is barred.
    QTest::newRow("games played full") << 1000 << 0 << 0 << kMax << Limit::everyStake;
    // A coin a line on one line still fits, nothing fits a coin above.
    QTest::newRow("credit at the top of the smallest bet")
        << at(kMax - (kSmallest - 1 + kSmallestSeries)) << 0 << 0 << 0 << Limit::win;
    QTest::newRow("credit above the smallest bet")
        << at(kMax - (kSmallest - 1 + kSmallestSeries) + 1) << 0 << 0 << 0 << Limit::everyStake;
    QTest::newRow("total won above the smallest bet")
        << 1000 << at(kMax - (kSmallest + kSmallestSeries) + 1) << 0 << 0 << Limit::everyStake;
    // Not a single coin more can be counted as wagered.
    QTest::newRow("amount wagered full") << 1000 << 0 << kMax << 0 << Limit::everyStake;
}

// A paid spin starts only when its largest win, and the largest series it could award played to its
// end, can be credited and counted in full, and when its stake can be counted as wagered.
void TestMachine::spinsNearTheTopOfTheRange()
{
    using Limit = Machine::SpinLimit;
    QFETCH(qint32, bank);
    QFETCH(qint32, total);
    QFETCH(qint32, wager);
    QFETCH(qint32, games);
    QFETCH(Limit, limit);
    Bench b(bank, total, wager);
    // The games count is written after the Bench opened slot 1, so open must read it again.
    b.store.values.insert(QStringLiteral("player1/games"), QString::number(games));
    b.m.open(QStringLiteral("1"));

    // The limit is reported before the spin begins.
    QCOMPARE(b.m.spinLimit(), limit);
    // beginSpin succeeds even under a limit; the refusal comes at the booking.
    QVERIFY(b.m.beginSpin());
    b.rng.push({1});
    const auto booking = b.m.bookPaidSpin(0, b.rng);
    // The booking is refused exactly when a limit was reported.
    QCOMPARE(booking == Machine::Booking::refused, limit != Limit::none);
    b.m.endSpin();
}

void TestMachine::payoutControl_data()
{
    QTest::addColumn<bool>("free");
    QTest::addColumn<qint32>("win");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("draw");
    QTest::addColumn<bool>("stands");
    // A stake of 25 at payout level 3.
    QTest::newRow("paid: twice the stake stands") << false << 50 << 1 << 2 << true;
    QTest::newRow("paid: a coin more is taken back") << false << 51 << 1 << 2 << false;
    QTest::newRow("paid: a draw of 1 lets it stand") << false << 51 << 1 << 1 << true;
    QTest::newRow("paid: a draw of 3 takes it back") << false << 5000 << 1 << 3 << false;
    QTest::newRow("free: twice the stake stands") << true << 25 << 2 << 2 << true;
    // 17 x 3 = 51, one over 50, so it is the multiplied win that counts.
    QTest::newRow("free: the multiplier pushes it over") << true << 17 << 3 << 2 << false;
    QTest::newRow("free: a coin more is taken back") << true << 51 << 1 << 3 << false;
    QTest::newRow("free: a draw of 1 lets it stand") << true << 51 << 1 << 1 << true;
}

void TestMachine::payoutControl()
{
    QFETCH(bool, free);
    QFETCH(qint32, win);
    QFETCH(int, multiplier);
    QFETCH(int, draw);
    QFETCH(bool, stands);
    Bench b;
    b.m.setPayout(3);
    if (free) {
        // Only the awarding spin, which leaves the series under way for the free rows.
        b.run(series(125, 20, 20).mid(0, 5));
        QVERIFY(b.m.freespinmode());
    }
    QVERIFY(b.m.beginSpin());
    const QString before = b.snapshot();
    // Draws made by the series setup are dropped, so only the booking's are counted.
    b.rng.draws.clear();
    b.rng.push({draw});

    const Machine::Booking booking =
        free ? b.m.bookFreeSpin(win, static_cast<qint16>(multiplier), b.rng) : b.m.bookPaidSpin(win, b.rng);

    // Exactly one draw is made, recorded as 3 whatever the scripted value.
    QCOMPARE(b.rng.draws, std::vector<int>{3});
    QCOMPARE(booking, stands ? Machine::Booking::stands : Machine::Booking::takenBack);
    if (stands) {
        // A free win of 25 at a multiplier of 2 shows 50 and keeps the multiplier 2.
        QCOMPARE(b.m.thiswin(), win * multiplier);
        QCOMPARE(b.m.wildmultiplier(), free ? multiplier : 1);
    } else {
        // Nothing was booked: the spin draws again as the same spin.
        QCOMPARE(b.m.thiswin(), 0);
        QCOMPARE(b.m.wildmultiplier(), 1);
        // Only the win and mult fields may differ, reset to 0 and 1; the rest must match the state
        // right after beginSpin.
        QString expected = before;
        expected.replace(QRegularExpression(QStringLiteral("win -?\\d+ mult \\d+")),
                         QStringLiteral("win 0 mult 1"));
        QCOMPARE(b.snapshot(), expected);
    }
}

void TestMachine::takeWinAddsOnlyWhatTheGambleAdded_data()
{
    QTest::addColumn<Steps>("source");
    QTest::addColumn<QList<int>>("wins");
    QTest::addColumn<qint32>("added");
    // Taken at once, the gamble added nothing.
    QTest::newRow("a spin's win at once") << paidSpin(150) << QList<int>{} << 0;
    // 150 doubled to 300: the take adds 150 to the total.
    QTest::newRow("a spin's win doubled") << paidSpin(150) << QList<int>{2} << 150;
    // A series total of 500 whose last free spin won 20.
    const Steps total500 = series(156, 36, 20) + Steps{{Op::collect}, {Op::offer}};
    QTest::newRow("series total at once") << total500 << QList<int>{} << 0;
    QTest::newRow("series total doubled") << total500 << QList<int>{2} << 500;
    // 500 becomes 1000, then 4000: 3500 added.
    QTest::newRow("series total doubled and quadrupled") << total500 << QList<int>{2, 4} << 3500;
}

void TestMachine::takeWinAddsOnlyWhatTheGambleAdded()
{
    QFETCH(Steps, source);
    QFETCH(QList<int>, wins);
    QFETCH(qint32, added);
    Bench b;
    b.run(source);
    const qint32 amount = b.m.gambleAmount();
    // Only the series rows have more steps than paidSpin's four.
    if (source.size() > 5)
        QCOMPARE(amount, 500);
    // Read before the entry, so the comparisons show the gamble's effect alone.
    const qint32 total = b.m.record().total;
    const qint32 bank = b.m.record().bank;
    QVERIFY(b.m.enterGamble());
    for (int factor : wins)
        b.run({Op::bet, factor});
    const qint32 risk = b.m.riskamount();

    QVERIFY(b.m.takeWin());

    QCOMPARE(b.m.record().total, total + added);
    // The credit loses the amount taken in and gains what was at risk: 500 doubled leaves bank -
    // 500 + 1000.
    QCOMPARE(b.m.record().bank, bank - amount + risk);
    QVERIFY(!b.m.gambleOpen());
    // The take closed the gamble, so a second take fails.
    QVERIFY(!b.m.takeWin());
}

void TestMachine::phaseDecidesWhatMayStart()
{
    Bench b;
    Machine& m = b.m;
    QVERIFY(m.maySpin());
    QVERIFY(m.beginSpin());
    QVERIFY(m.spinRunning() && !m.maySpin());
    b.run({{Op::bookPaid, 100}, {Op::offer}, {Op::end}});
    // The standing offer does not block a new spin.
    QVERIFY(m.maySpin() && m.gambleOffered());

    QVERIFY(m.enterGamble());
    // An open gamble blocks spins and a second entry.
    QVERIFY(m.gambleOpen() && !m.maySpin() && !m.enterGamble());
    QVERIFY(m.beginBet(2));
    // A running bet blocks spins and another bet.
    QVERIFY(m.betRunning() && !m.maySpin() && !m.mayBet(2));
    m.bookBet(false);
    // A lost bet has closed the gamble, but its card is still on show: nothing may start yet.
    QVERIFY(!m.gambleOpen() && !m.maySpin());
    m.endBet();
    QVERIFY(m.maySpin());

    b.run(series(125, 20, 20).mid(0, 5));
    // The awarding spin leaves a series under way, in which spins may start.
    QVERIFY(m.freespinmode() && m.maySpin());
    b.run(series(125, 20, 20).mid(5));
    // Once all its spins are played, the series total must be collected before another spin.
    QVERIFY(m.seriesAwaitsCollect() && !m.maySpin());
    QVERIFY(m.collectSeries());
    QVERIFY(m.maySpin());

    m.askExit();
    // After askExit, beginSpin is refused as well.
    QVERIFY(!m.maySpin() && !m.beginSpin());
}

void TestMachine::slotSwitchReadsTheSlotAndKeepsTheSound()
{
    Bench b;
    PlayerRecord two;
    two.bank = 70;
    two.reelspeed = 8;
    two.currentplayer = QStringLiteral("Ann");
    // Slot 2 gets a full record, then two of its keys are removed to see what a switch does with
    // missing ones.
    QVERIFY(recordWrite(b.store, QStringLiteral("2"), two));
    b.store.values.remove(QStringLiteral("player2/soundonoff"));
    b.store.values.remove(QStringLiteral("player2/machinepay"));
    // Slot 1's sound setting, which the switch must carry over.
    b.m.setSound(kTrue);
    QVERIFY(b.m.insert(25));

    QVERIFY(b.m.switchSlot(QStringLiteral("2")));

    QCOMPARE(b.m.currentslot(), QStringLiteral("2"));
    QCOMPARE(b.m.record().bank, 70);
    QCOMPARE(b.m.record().currentplayer, QStringLiteral("Ann"));
    // Missing from slot 2, the sound stays as slot 1 had it.
    QCOMPARE(b.m.record().soundonoff, kTrue);
    // A missing machinepay reads as 4, the same value startUpReadsSlotOne expects from an empty
    // store.
    QCOMPARE(b.m.record().machinepay, qint16(4));
    QCOMPARE(b.m.record().reelspeed, qint16(8));
    // The slot left kept what was inserted.
    QCOMPARE(b.store.values.value(QStringLiteral("player1/bank")), QStringLiteral("1025"));
}

void TestMachine::slotSwitchFallsBackToSpeed1_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text"); // replaces the key's text in a record that otherwise reads
    QTest::addColumn<int>("reelspeed");
    // By these rows, a damaged speed, or a damaged key read after it, leaves speed 1; a damaged
    // key read before it, or an empty name, leaves the stored 8.
    QTest::newRow("speed not a number") << "reelspeed"
                                        << "fast" << 1;
    QTest::newRow("speed beyond 16 bits") << "reelspeed"
                                          << "40000" << 1;
    QTest::newRow("speed missing") << "reelspeed"
                                   << "" << 1;
    QTest::newRow("an amount after the speed damaged") << "games"
                                                       << "x" << 1;
    // The speed's own read comes later and overrides a fallback set before it.
    QTest::newRow("a key before the speed damaged") << "machinepay"
                                                    << "x" << 8;
    QTest::newRow("no name") << "currentplayer"
                             << "" << 8;
}

void TestMachine::slotSwitchFallsBackToSpeed1()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, reelspeed);
    Bench b;
    PlayerRecord two;
    two.reelspeed = 8;
    two.currentplayer = QStringLiteral("Ann");
    QVERIFY(recordWrite(b.store, QStringLiteral("2"), two));
    // Overwrites one key of the full slot-2 record written above.
    b.store.values.insert(QStringLiteral("player2/") + key, text);

    QVERIFY(b.m.switchSlot(QStringLiteral("2")));

    QCOMPARE(b.m.record().reelspeed, qint16(reelspeed));
}

void TestMachine::seriesCountsStayWithin16Bits()
{
    Bench b;
    // 31205 + 1562 counts of the series = 32767, so both counts reach the top together.
    b.store.values.insert(QStringLiteral("player1/howmanyspins"), QStringLiteral("31205"));
    b.m.open(QStringLiteral("1"));
    // Each award here comes on a free spin booked with no win. Each one runs count, which adds one
    // to the spins played and to howmanyspins.
    const auto freeSpinAward = [&b](int specials) {
        b.run({{Op::begin}, {Op::bookFree, 0}, {Op::award, specials}, {Op::count}, {Op::end}});
    };
    // 11, then 1558 awards of 21, one of 16 and two of 11: a series of exactly 32767 spins, the top of
    // the counts' range, reached with 1562 awards.
    b.run({{Op::begin}, {Op::bookPaid, 125}, {Op::award, 3}, {Op::count}, {Op::end}});
    for (int n = 0; n < 1558; ++n)
        freeSpinAward(5);
    freeSpinAward(4);
    freeSpinAward(3);
    freeSpinAward(3);
    // 11 + 1558 x 21 + 16 + 2 x 11 = 32767.
    QCOMPARE(b.m.freespinstotal(), qint16(32767));
    QCOMPARE(b.m.record().howmanyspins, qint16(32767));

    // A further award finds both counts full: they stay, and the series runs on.
    freeSpinAward(5);
    QCOMPARE(b.m.freespinstotal(), qint16(32767));
    QCOMPARE(b.m.record().howmanyspins, qint16(32767));
    // 1563 spins counted: the paying spin, 1561 free spins and this one.
    QCOMPARE(b.m.freespinsplayed(), qint16(1563));
    QVERIFY(b.m.freespinmode());
    // The capped count is also what the store holds.
    QCOMPARE(b.stored().howmanyspins, qint16(32767));
}

void TestMachine::aSaveThatFailsIsToldOnce()
{
    // Logged once for each run of failures; any other warning fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // ignoreMessage expects this exact text once; a second identical warning would fall to
    // failOnWarning.
    const auto logged = [](const char* slot) {
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("the player record of slot %1 could not be "
                                                       "saved; the settings file is not writable")
                                            .arg(QLatin1String(slot))));
    };
    Bench b;
    // No notice before any failure.
    QVERIFY(!b.m.takeSaveFailureNotice());
    b.store.syncSucceeds = false;
    logged("1");
    // The insertion succeeds even though its save fails.
    QVERIFY(b.m.insert(25));
    QVERIFY(b.m.saveFailed());
    // The notice is handed out once. The second insertion's failure, in the same run, neither logs
    // nor raises a new notice.
    QVERIFY(b.m.takeSaveFailureNotice());
    QVERIFY(b.m.insert(25));
    QVERIFY(!b.m.takeSaveFailureNotice());
    // A record that could not be saved is not left behind.
    QVERIFY(!b.m.switchSlot(QStringLiteral("2")));
    QCOMPARE(b.m.currentslot(), QStringLiteral("1"));
    b.store.syncSucceeds = true;
    // With saves working again the switch goes through, and slot 1 holds 1000 + 25 + 25.
    QVERIFY(b.m.switchSlot(QStringLiteral("2")));
    QCOMPARE(b.store.values.value(QStringLiteral("player1/bank")), QStringLiteral("1050"));
    b.store.syncSucceeds = false;
    // A new run of failures, now on slot 2, logs once more with that slot, yet
    // takeSaveFailureNotice returns false.
    logged("2");
    QVERIFY(b.m.insert(25));
    QVERIFY(!b.m.takeSaveFailureNotice());
}

// A test main without a GUI application.
QTEST_GUILESS_MAIN(TestMachine)
#include "tst_machine.moc"
