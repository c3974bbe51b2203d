/*
 * Drives the double-up gamble of the slot machine window through its real handlers and checks
 * credit, total won, amount at risk, labels, inputs, sounds, pauses and yields after entry, after
 * won and lost bets and after taking the win. A Table fixture books a win so that credit and total
 * stand at chosen values. The tests then enter the gamble, push the card to be drawn into the fake
 * random source ahead of each bet, and press the panel buttons. Hooks on the fake yielder let
 * presses, spins and window closing arrive in the middle of a bet or spin. The outcome snapshot
 * lets such a run be compared whole against an undisturbed one.
 */
#include "fakes.h"
#include "playerinput.h"

#include "common/money.h"
#include "common/spinresult.h"
#include "gamble/gamble.h"
#include "game/autoplay.h"
#include "game/coinslot.h"
#include "game/keyboard.h"
#include "game/linesandbets.h"
#include "game/spinchain.h"

#include <QTest>

#include <algorithm>
#include <limits>

using namespace vexo;
using namespace vexo::test;

// Each slot is a Qt Test case; a _data slot feeds its same-named test one row per case, read back
// with QFETCH.
class TestGamble : public QObject {
    Q_OBJECT
private slots:
    void entry_data();
    void entry();
    void wonBet_data();
    void wonBet();
    void lostBet_data();
    void lostBet();
    void takeWin_data();
    void takeWin();
    void historyRowShowsTheLastFiveCards();
    void pressesDuringABetChangeNothing_data();
    void pressesDuringABetChangeNothing();
    void entryDuringASpinTakesNothing();
    void exitWithThePanelOpen_data();
    void exitWithThePanelOpen();
    void amountsBeyondTheCreditRange_data();
    void amountsBeyondTheCreditRange();
    void notesThatWouldStrandTheAmountAtRiskAreRefused();
};

namespace {

// Upper end of the credit range; the credit-range tests build credits that land exactly on it or
// one coin past it.
constexpr qint32 kMax = std::numeric_limits<qint32>::max();
// Wins 6 coins on 25 lines at a bet of 1, with no special in view.
constexpr std::array<int, 5> kSmallWin = {3, 4, 4, 1, 1};

// Card values as the fake random source hands them to a bet; 1 to 4 follow the order of the suit
// buttons, so suitbet[k] bets on card k.
enum Card { hearts = 1, clubs, diamonds, spades };
// The order matters: wonBet indexes its button array by the value, and bet() maps hearts to spades
// onto suit buttons 1 to 4 by subtracting one.
enum class Stake { red, black, hearts, clubs, diamonds, spades };

// Where the amount a gamble takes comes from.
enum class Offered { nothing, spinWin, seriesTotal };

// The real window with sound on, and a credit and a total won as they stand once a win is on offer:
// the win of a paid spin at 25 lines and a bet of 1, or a collected series total of 500 whose last free
// spin won 20.
struct Table : Rig {
    // Stores the credit and total less the win, plus the 25-coin stake when a win is booked, so
    // the booked spin brings them back to bank and total. Example: bank 1000 and win 150 store
    // 875; the paid spin takes 25 and pays 150, leaving 1000. A series total always offers 500,
    // and no offer books nothing, whatever win is passed.
    explicit Table(qint32 bank = 1000, qint32 total = 5000, Offered offered = Offered::nothing,
                   qint32 win = 0)
    {
        if (offered != Offered::spinWin)
            win = offered == Offered::seriesTotal ? 500 : 0;
        storeRecord(QStringLiteral("soundonoff"), QStringLiteral("-1"));
        storeRecord(QStringLiteral("winroll"), QStringLiteral("1"));
        storeRecord(QStringLiteral("bank"), QString::number(bank - win + (win > 0 ? 25 : 0)));
        storeRecord(QStringLiteral("total"), QString::number(total - win));
        start();
        Machine& m = machine();
        if (offered == Offered::spinWin) {
            offer(win);
        } else if (offered == Offered::seriesTotal) {
            stageSeries(m, rng, 156, 9, 36);
            stageFreeSpin(m, rng, 20);
            m.collectSeries();
            m.offerGamble();
            // The staged win is offered with the gamble button turned on, as offer() does for a
            // paid spin's win.
            ui().doublebutton->setEnabled(true);
        }
        // Cleared so that each test sees only the sounds and draws caused after the fixture is
        // built.
        sound.played.clear();
        rng.draws.clear();
    }
    const PlayerRecord& rec() { return machine().record(); }

    // A paid spin's win on offer to the gamble; the spin is booked but not shown.
    void offer(qint32 win)
    {
        stagePaidSpin(machine(), rng, win);
        ui().doublebutton->setEnabled(true);
    }
    // A paid spin at 25 lines and a bet of 1 whose win stands.
    void spin(const std::array<int, 5>& stops)
    {
        script(stops);
        press(1);
    }
    void enter()
    {
        // Calls the handler directly, so it reaches the gamble even while the button is disabled;
        // tests use it to show that such presses change nothing.
        handle([this] { gamble().doublebutton_MouseDown(); });
    }
    void bet(Stake stake)
    {
        Gamble& g = gamble();
        handle([&] {
            switch (stake) {
            case Stake::red: g.betred_Click(); break;
            case Stake::black: g.betblack_Click(); break;
            // Suit stakes go to suit buttons 1 to 4: hearts (2) to button 1, up to spades (5) to
            // button 4.
            default: g.suitbet_Click(int(stake) - 1); break;
            }
        });
    }
    void bet(Stake stake, int card)
    {
        // The card goes to the fake random source before the bet, so the bet's draw turns up this
        // card.
        rng.push({card});
        bet(stake);
    }
    void takeWin()
    {
        handle([this] { gamble().cancelbet_Click(); });
    }
    // The card a picture shows, by its place in the card list; 0 for none.
    int cardOf(const QPixmap& picture)
    {
        // Pictures are matched by cache key, which finds the place of the image list entry the
        // pixmap came from. The entry test finds place 5 on the card holder and places 6 to 9 on
        // the suit buttons.
        const ImageList& cards = pictures().imagelistcards;
        for (int i = 1; i <= cards.count(); ++i)
            if (cards.picture(i).cacheKey() == picture.cacheKey())
                return i;
        return 0;
    }
};

// Applies twips() to both coordinates, so that a layout position can be compared with pos().
QPoint twipsAt(int left, int top)
{
    return QPoint(twips(left), twips(top));
}

// The inputs that the gamble takes away and gives back.
QString inputs(Table& t)
{
    VexoControls& ui = t.ui();
    QString s;
    // Upper case means enabled (for play, the flag is set), lower case the opposite. The order is
    // five paylines, six play flags, six bet faces, the coin slot and the gamble button.
    for (int k = 1; k <= 5; ++k)
        s += ui.payline[k]->isEnabled() ? 'L' : 'l';
    for (int k = 1; k <= 6; ++k)
        s += ui.play[k] ? 'P' : 'p';
    for (int k = 1; k <= 6; ++k)
        s += ui.pplay[k]->isEnabled() ? 'F' : 'f';
    s += ui.coinsin->isEnabled() ? 'C' : 'c';
    s += ui.doublebutton->isEnabled() ? 'G' : 'g';
    return s;
}
// In the gamble only the six bet faces stay enabled; after it everything comes back except the
// gamble button.
const QString kInputsInTheGamble = QStringLiteral("lllllppppppFFFFFFcg");
const QString kInputsAfterTheGamble = QStringLiteral("LLLLLPPPPPPFFFFFFCg");

// The three command buttons of the panel that a loss takes away.
QString panelButtons(Table& t)
{
    VexoControls& ui = t.ui();
    QString s;
    s += ui.betred->isEnabled() ? 'R' : 'r';
    s += ui.betblack->isEnabled() ? 'B' : 'b';
    s += ui.cancelbet->isEnabled() ? 'T' : 't';
    return s;
}

// The history row as the player reads it, left to right: the card of each shown button.
QList<int> historyRow(Table& t)
{
    // Pairs of x and card, sorted by x, because the history buttons change places as cards arrive,
    // so their index says nothing of their order on screen.
    QList<std::pair<int, int>> shown;
    for (int k = 1; k <= 5; ++k) {
        CommandButton* b = t.ui().historypic[k];
        // Subtracting 5 turns a history picture's place, 6 to 9, into the Card value 1 to 4.
        if (!b->isHidden())
            shown.append({b->x(), t.cardOf(b->picture()) - 5});
    }
    std::sort(shown.begin(), shown.end());
    QList<int> row;
    for (const auto& [x, card] : shown)
        row << card;
    return row;
}

// Comma-joins integers so that the draw and pause logs can sit in the outcome text.
QString joined(const std::vector<int>& values)
{
    QStringList items;
    for (int x : values)
        items << QString::number(x);
    return items.join(',');
}

// Everything a bet, a take or an entry could change, so that two runs can be compared whole.
QStringList outcome(Table& t)
{
    const PlayerRecord& r = t.rec();
    VexoControls& ui = t.ui();
    QStringList out;
    const Machine& m = t.machine();
    // Machine state first: amount at risk, last free spin win, this win, the gamble's history
    // position and both phase flags.
    out << QStringLiteral("risk %1 last %2 thiswin %3 pos %4 phase %5 %6")
               .arg(m.riskamount())
               .arg(m.lastfreespinwin())
               .arg(m.thiswin())
               .arg(t.gamble().historypos())
               .arg(int(m.phase().play))
               .arg(int(m.phase().running));
    out << QStringLiteral("bank %1 total %2 games %3 wager %4")
               .arg(r.bank)
               .arg(r.total)
               .arg(r.games)
               .arg(r.wager);
    out << QStringLiteral("panel %1 win %2 lose %3")
               .arg(!ui.pandouble->isHidden())
               .arg(!ui.gamblewin->isHidden())
               .arg(!ui.gamblelose->isHidden());
    // Input letters, panel buttons and whether the keyboard preview is on.
    out << inputs(t) + ' ' + panelButtons(t) + ' ' + QString::number(t.keyboard().keypreview());
    out << ui.LABWIN->text() + '|' + ui.lblwin->text() + '|' + ui.PANELBANK->text() + '|' +
               ui.risklab->text() + '|' + ui.lblblackred->text() + '|' + ui.lblsuit->text();
    QStringList row;
    for (int card : historyRow(t))
        row << QString::number(card);
    out << QStringLiteral("row ") + row.join(',');
    QStringList sounds;
    for (const Played& played : t.sound.played)
        sounds << QString::fromLatin1(soundName(played));
    out << QStringLiteral("sounds ") + sounds.join(',');
    // Draws and pauses belong to the outcome, so an extra card drawn or an extra wait shows up as
    // a difference.
    out << QStringLiteral("draws ") + joined(t.rng.draws);
    out << QStringLiteral("pauses ") + joined(t.sleeper.pauses);
    out << QStringLiteral("running %1 %2").arg(t.machine().spinRunning()).arg(t.machine().betRunning());
    return out;
}

// Fifteen waits of 50, matching the fifteen reveal frames that a bet's yield count shows.
std::vector<int> revealPauses()
{
    return std::vector<int>(15, 50);
}

// Sixteen waits of 12 for the slide after the reveal. A won bet takes both lists in order; a lost
// one adds a wait of 3000 after them.
std::vector<int> slidePauses()
{
    return std::vector<int>(16, 12);
}

// Appends b to a copy of a, so that expected pause lists can be written as sums.
template <typename T> std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// Source 0 offers a booked spin win of 150. Source 1 offers nothing, so the test plays a real
// spin. Source 2 offers the collected series total of 500. The sound-off row also tries the middle
// button.
void TestGamble::entry_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("spin won 150, credit 1000") << 0 << true << Qt::LeftButton;
    QTest::newRow("a spin's win, right button") << 1 << true << Qt::RightButton;
    QTest::newRow("collected series total") << 2 << true << Qt::LeftButton;
    QTest::newRow("sound off") << 0 << false << Qt::MiddleButton;
}

void TestGamble::entry()
{
    QFETCH(int, source);
    QFETCH(bool, sound);
    QFETCH(Qt::MouseButton, button);
    // Row 1 builds the table with nothing on offer, so the win argument of 150 is dropped and the
    // spin below supplies the win.
    const Offered offered = source == 0   ? Offered::spinWin
                            : source == 2 ? Offered::seriesTotal
                                          : Offered::nothing;
    Table t(1000, 5000, offered, 150);
    VexoControls& ui = t.ui();
    qint32 amount = source == 2 ? 500 : 150;
    if (source == 1) {
        t.spin(kSmallWin);
        // The expected win comes from the pay evaluator on the same stops, at 25 lines and a bet
        // of 1.
        amount = evaluatePays(drawOf(kSmallWin), 25, 1).win;
        QVERIFY(amount > 0);
        QCOMPARE(t.rec().bank, 1000 - 25 + amount);
        QVERIFY(ui.doublebutton->isEnabled());
    }
    t.machine().setSound(sound ? kTrue : 0);
    const qint32 bank = t.rec().bank;
    const qint32 total = t.rec().total;
    // Every timer is switched on and every flasher shown first, so the checks below can tell which
    // ones entry stops or hides.
    t.timers().forEach([](GameTimer* timer) { timer->on(); });
    for (int k = 1; k <= 15; ++k)
        ui.flasher[k]->show();
    t.sound.played.clear();
    const int yields = t.yielder.count;
    QCOMPARE(t.keyboard().keypreview(), true);

    player::press(ui.doublebutton, button);

    // Entry moves the whole win out of the credit into the amount at risk: with 1000 and 150 the
    // credit reads 850, and the total stays as booked.
    QCOMPARE(t.machine().riskamount(), amount);
    QCOMPARE(t.machine().lastfreespinwin(), 0);
    QCOMPARE(t.rec().bank, bank - amount);
    QCOMPARE(t.rec().total, total);
    QCOMPARE(ui.LABWIN->text(), coinText(amount));
    QCOMPARE(ui.lblwin->text(), dollartext(amount));
    QCOMPARE(ui.PANELBANK->text(), coinText(bank - amount));
    QCOMPARE(ui.Lblcredit->text(), dollartext(bank - amount));
    QCOMPARE(ui.risklab->text(), QStringLiteral("At Risk  %1").arg(amount));
    // The labels quote the payout of each kind of bet: twice the amount for a colour, four times
    // for a suit.
    QCOMPARE(ui.lblblackred->text(), QStringLiteral("Black/Red Win = %1").arg(2 * amount));
    QCOMPARE(ui.lblsuit->text(), QStringLiteral("Suit Win = %1").arg(4 * amount));
    // A coin shows as a cent: 150 coins read $ 1.5, and a credit of 850 reads $ 8.5.
    if (source == 0) {
        QCOMPARE(ui.lblwin->text(), QStringLiteral("$ 1.5"));
        QCOMPARE(ui.Lblcredit->text(), QStringLiteral("$ 8.5"));
    }
    QVERIFY(!ui.lblblackred->isHidden());
    QVERIFY(!ui.lblsuit->isHidden());

    QVERIFY(!ui.pandouble->isHidden());
    QVERIFY(ui.gamblewin->isHidden());
    QVERIFY(ui.gamblelose->isHidden());
    QCOMPARE(inputs(t), kInputsInTheGamble);
    QCOMPARE(panelButtons(t), QStringLiteral("RBT"));
    QVERIFY(ui.notes->isEnabled());
    QVERIFY(!ui.doublebutton->isShown());
    QCOMPARE(t.keyboard().keypreview(), false);
    QCOMPARE(t.sound.played, sound ? QList<Played>{Sound::click} : QList<Played>{});
    // Entry yields exactly once.
    QCOMPARE(t.yielder.count, yields + 1);

    // The presentation stops where it stands; nothing else is touched.
    const VexoTimers& timers = t.timers();
    for (GameTimer* stopped :
         {timers.tmrlineflash, timers.Timerscatters, timers.Timer4, timers.Timerwincounter})
        QVERIFY(!stopped->isOn());
    for (GameTimer* running : {timers.tmrshowbuttons, timers.tmrtick, timers.tmrautospin, timers.Timerrespin,
                               timers.timerwild, timers.tmrfrees, timers.tmrcoins})
        QVERIFY(running->isOn());
    for (int k = 1; k <= 15; ++k)
        QVERIFY(ui.flasher[k]->isHidden());

    // The card holder shows place 5, and suit button k shows place k+5 of the card list.
    QCOMPARE(t.cardOf(ui.piccardholder->picture()), 5);
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(t.cardOf(ui.suitbet[k]->picture()), k + 5);

    // The face is back, disabled, at the next re-show; pressing it again does nothing.
    t.handle([&] { timers.tmrshowbuttons->tickNow(); });
    QVERIFY(ui.doublebutton->isShown());
    const QStringList open = outcome(t);
    t.enter();
    QCOMPARE(outcome(t), open);
}

void TestGamble::wonBet_data()
{
    QTest::addColumn<Stake>("stake");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("factor");
    QTest::addColumn<Sound>("sound");
    QTest::newRow("red on hearts") << Stake::red << int(hearts) << 2 << Sound::red;
    QTest::newRow("red on diamonds") << Stake::red << int(diamonds) << 2 << Sound::red;
    QTest::newRow("black on clubs") << Stake::black << int(clubs) << 2 << Sound::black;
    QTest::newRow("black on spades") << Stake::black << int(spades) << 2 << Sound::black;
    QTest::newRow("hearts") << Stake::hearts << int(hearts) << 4 << Sound::hearts;
    QTest::newRow("clubs") << Stake::clubs << int(clubs) << 4 << Sound::clubs;
    QTest::newRow("diamonds") << Stake::diamonds << int(diamonds) << 4 << Sound::diamonds;
    QTest::newRow("spades") << Stake::spades << int(spades) << 4 << Sound::spades;
}

void TestGamble::wonBet()
{
    QFETCH(Stake, stake);
    QFETCH(int, card);
    QFETCH(int, factor);
    QFETCH(Sound, sound);
    // A booked win of 50: after entry the credit is 950, and it stays there while bets win,
    // because winnings stay at risk.
    Table t(1000, 5000, Offered::spinWin, 50);
    VexoControls& ui = t.ui();
    t.enter();
    t.sound.played.clear();
    const int yields = t.yielder.count;
    // Pushed before the click, so the drawn card is the row's own.
    t.rng.push({card});

    // Through the buttons themselves, so that each is wired to its own bet.
    CommandButton* const buttons[] = {ui.betred,     ui.betblack,   ui.suitbet[1],
                                      ui.suitbet[2], ui.suitbet[3], ui.suitbet[4]};
    // Stake values 0 to 5 index the button array: red, black, then suit buttons 1 to 4.
    buttons[int(stake)]->click();

    // Example: 50 on a suit that comes up gives 200 at risk, with labels of 400 and 800.
    QCOMPARE(t.machine().riskamount(), 50 * factor);
    QCOMPARE(t.rec().bank, 950);
    QCOMPARE(t.rec().total, 5000);
    // The draw log holds the same single entry for every row, whichever card was pushed.
    QCOMPARE(t.rng.draws, std::vector<int>{4});
    QCOMPARE(t.sound.played, (QList<Played>{Sound::click, sound}));
    QCOMPARE(ui.risklab->text(), QStringLiteral("At Risk  %1").arg(50 * factor));
    QCOMPARE(ui.lblblackred->text(), QStringLiteral("Black/Red Win = %1").arg(100 * factor));
    QCOMPARE(ui.lblsuit->text(), QStringLiteral("Suit Win = %1").arg(200 * factor));
    // The win label keeps the original 50; only the risk label follows the doubling.
    QCOMPARE(ui.LABWIN->text(), QStringLiteral("50"));
    QCOMPARE(ui.PANELBANK->text(), QStringLiteral("950"));
    QVERIFY(!ui.pandouble->isHidden());
    QCOMPARE(panelButtons(t), QStringLiteral("RBT"));
    QCOMPARE(inputs(t), kInputsInTheGamble);
    QCOMPARE(t.keyboard().keypreview(), false);
    QVERIFY(!ui.gamblewin->isHidden());
    QCOMPARE(ui.gamblewin->pos(), twipsAt(700, 4800));
    QVERIFY(ui.gamblelose->isHidden());
    QCOMPARE(t.cardOf(ui.piccardholder->picture()), card);
    QCOMPARE(historyRow(t), QList<int>{card});
    // Fifteen frames of the peeling back, a yield after each and after the ace; the slide never yields.
    QCOMPARE(t.yielder.count, yields + 16);
    QCOMPARE(t.sleeper.pauses, revealPauses() + slidePauses());
    QVERIFY(!t.machine().betRunning());
    // No spin may start while the panel is open.
    QVERIFY(t.machine().maySpin() == false);

    // The panel stays for the next bet, which doubles again.
    t.bet(Stake::red, hearts);
    QCOMPARE(t.machine().riskamount(), 100 * factor);
    QVERIFY(!ui.gamblewin->isHidden());
}

void TestGamble::lostBet_data()
{
    QTest::addColumn<Stake>("stake");
    QTest::addColumn<int>("card");
    QTest::addColumn<bool>("sound");
    QTest::newRow("red on clubs") << Stake::red << int(clubs) << true;
    QTest::newRow("red on spades") << Stake::red << int(spades) << true;
    QTest::newRow("black on hearts") << Stake::black << int(hearts) << true;
    QTest::newRow("black on diamonds") << Stake::black << int(diamonds) << true;
    QTest::newRow("diamonds on hearts, the same colour") << Stake::diamonds << int(hearts) << true;
    QTest::newRow("spades on clubs") << Stake::spades << int(clubs) << true;
    QTest::newRow("sound off") << Stake::red << int(spades) << false;
}

void TestGamble::lostBet()
{
    QFETCH(Stake, stake);
    QFETCH(int, card);
    QFETCH(bool, sound);
    Table t(1000, 5000, Offered::spinWin, 50);
    VexoControls& ui = t.ui();
    t.enter();
    // The first winning bet puts 100 at risk, so the loss below forfeits a doubled amount and the
    // history row holds two cards.
    t.bet(Stake::red, hearts); // 100 at risk
    t.machine().setSound(sound ? kTrue : 0);
    t.sound.played.clear();
    t.sleeper.pauses.clear();
    const int yields = t.yielder.count;

    t.bet(stake, card);

    QCOMPARE(t.sound.played, sound ? (QList<Played>{Sound::click, Sound::gambleLost}) : QList<Played>{});
    // The credit stays at 950: the 100 at risk is gone, and the total keeps the 5000 booked
    // before.
    QCOMPARE(t.rec().bank, 950);
    QCOMPARE(t.rec().total, 5000);
    QCOMPARE(ui.PANELBANK->text(), QStringLiteral("950"));
    QCOMPARE(ui.Lblcredit->text(), QStringLiteral("$ 9.5"));
    QCOMPARE(ui.LABWIN->text(), QStringLiteral("No Win"));
    QCOMPARE(ui.lblwin->text(), QStringLiteral(" "));
    QCOMPARE(ui.risklab->text(), QStringLiteral("No Win  "));
    QVERIFY(ui.lblblackred->isHidden());
    QVERIFY(ui.lblsuit->isHidden());
    QVERIFY(ui.pandouble->isHidden());
    QVERIFY(ui.gamblewin->isHidden());
    QVERIFY(!ui.gamblelose->isHidden());
    QCOMPARE(ui.gamblelose->pos(), twipsAt(700, 4800));
    // A loss disables all three panel buttons and gives back every input except the gamble button.
    QCOMPARE(panelButtons(t), QStringLiteral("rbt"));
    QCOMPARE(inputs(t), kInputsAfterTheGamble);
    QCOMPARE(t.keyboard().keypreview(), true);
    QCOMPARE(historyRow(t), (QList<int>{hearts, card}));
    QCOMPARE(t.cardOf(ui.piccardholder->picture()), card);
    // One yield more than a won bet, and an extra wait of 3000 after the slide while the loss
    // shows.
    QCOMPARE(t.yielder.count, yields + 17);
    QCOMPARE(t.sleeper.pauses, revealPauses() + slidePauses() + std::vector<int>{3000});

    // The amount is forfeited: nothing takes it back, and the next spin may start.
    QVERIFY(t.machine().maySpin());
    const QStringList after = outcome(t);
    t.takeWin();
    t.enter();
    t.bet(Stake::black, clubs);
    // The clubs pushed for the refused bet was never drawn, as the equal draw logs show, so it is
    // cleared from the script.
    t.rng.script.clear();
    QCOMPARE(outcome(t), after);
}

void TestGamble::takeWin_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QList<int>>("wins"); // colour bets won before the take
    QTest::addColumn<bool>("sound");
    QTest::addColumn<qint32>("bank");
    QTest::addColumn<qint32>("total");
    // Credit 1000 with the win booked, 5000 won so far.
    QTest::newRow("at once") << 0 << QList<int>{} << true << 1000 << 5000;
    // Examples: a colour win turns 150 into 300, so the credit after entry, 850, grows to 1150,
    // and the total, which already counted 150, grows by 150 to 5150. A further suit win gives
    // 1200, hence 2050 and 6050.
    QTest::newRow("after a colour win") << 0 << QList<int>{2} << true << 1150 << 5150;
    QTest::newRow("after a colour and a suit win") << 0 << QList<int>{2, 4} << true << 2050 << 6050;
    QTest::newRow("sound off") << 0 << QList<int>{2} << false << 1150 << 5150;
    // A series total of 500 whose last free spin won 20.
    QTest::newRow("series total at once") << 1 << QList<int>{} << true << 1000 << 5000;
    // The series total leaves 500 after entry; doubled to 1000, it gives 1500 and a total of 5500.
    QTest::newRow("series total doubled") << 1 << QList<int>{2} << true << 1500 << 5500;
}

void TestGamble::takeWin()
{
    QFETCH(int, source);
    QFETCH(QList<int>, wins);
    QFETCH(bool, sound);
    QFETCH(qint32, bank);
    QFETCH(qint32, total);
    Table t(1000, 5000, source == 0 ? Offered::spinWin : Offered::seriesTotal, 150);
    VexoControls& ui = t.ui();
    t.enter();
    // Factor 2 bets black and factor 4 bets spades, and spades is always the drawn card, so every
    // listed bet wins.
    for (int factor : wins)
        t.bet(factor == 2 ? Stake::black : Stake::spades, spades);
    t.machine().setSound(sound ? kTrue : 0);
    t.sound.played.clear();
    // Read before the take, since the win labels must show this amount afterwards.
    const qint32 risk = t.machine().riskamount();
    const int yields = t.yielder.count;

    ui.cancelbet->click();

    QCOMPARE(t.rec().bank, bank);
    QCOMPARE(t.rec().total, total);
    // Only the take sound plays, with no click before it.
    QCOMPARE(t.sound.played, sound ? QList<Played>{Sound::takeWin} : QList<Played>{});
    QCOMPARE(ui.PANELBANK->text(), coinText(bank));
    QCOMPARE(ui.Lblcredit->text(), dollartext(bank));
    QCOMPARE(ui.LABWIN->text(), coinText(risk));
    QCOMPARE(ui.lblwin->text(), dollartext(risk));
    QVERIFY(ui.pandouble->isHidden());
    QCOMPARE(inputs(t), kInputsAfterTheGamble);
    QCOMPARE(t.keyboard().keypreview(), true);
    // Taking the win does not yield.
    QCOMPARE(t.yielder.count, yields);
    if (source == 0 && wins.isEmpty())
        QCOMPARE(ui.Lblcredit->text(), QStringLiteral("$ 10"));

    // Taken once: neither another take nor another press on the gamble button moves a coin.
    const QStringList after = outcome(t);
    t.takeWin();
    t.enter();
    QCOMPARE(outcome(t), after);

    // The next paid spin starts.
    const qint32 games = t.rec().games;
    // kQuietStops comes from the fakes; the games count rising by one shows that the spin ran.
    t.spin(kQuietStops);
    QCOMPARE(t.rec().games, games + 1);
}

void TestGamble::historyRowShowsTheLastFiveCards()
{
    // No win is booked here; offer(1) then books a win of 1, so after thirteen won colour bets 2
    // to the power 13, 8192, is at risk.
    Table t(1000);
    VexoControls& ui = t.ui();
    t.offer(1);
    t.enter();
    const int cards[] = {hearts, clubs, clubs,    spades, diamonds, hearts,  spades,
                         spades, clubs, diamonds, hearts, clubs,    diamonds};
    QList<int> drawn;
    for (int n = 1; n <= int(std::size(cards)); ++n) {
        const int card = cards[n - 1];
        // Each colour bet wins, so the panel stays open throughout.
        t.bet(card == hearts || card == diamonds ? Stake::red : Stake::black, card);
        drawn << card;
        QCOMPARE(historyRow(t), drawn.mid(qMax(0, drawn.size() - 5)));
        // The gamble's position counts 1 to 10 and then wraps over 6 to 10: bets 11, 12 and 13
        // give 6, 7 and 8.
        QCOMPARE(int(t.gamble().historypos()), n <= 10 ? n : (n - 11) % 5 + 6);
        // The first five bets fill the places from the left; later ones never leave a place empty.
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(!ui.historypic[k]->isHidden(), k <= n);
            if (k <= n) {
                // Each shown button sits at the row's height and on one of five x positions.
                QCOMPARE(ui.historypic[k]->y(), twips(3960));
                QVERIFY(QList<int>({24, 64, 104, 144, 184}).contains(ui.historypic[k]->x()));
            }
        }
    }
    // The thirteenth bet, like the eighth, put its card on button 3 at the right.
    QCOMPARE(ui.historypic[3]->x(), twips(2760));
    QCOMPARE(t.machine().riskamount(), 1 << std::size(cards));

    // A later gamble shows the row unchanged until its first bet, also after a lost one.
    t.bet(Stake::red, spades);
    QVERIFY(ui.pandouble->isHidden());
    const QList<int> lastFive = historyRow(t);
    QCOMPARE(lastFive, (QList<int>{diamonds, hearts, clubs, diamonds, spades}));
    // A new offer of 10 is entered; the row moves only at the next bet, where hearts pushes out
    // the oldest card.
    t.offer(10);
    t.enter();
    QCOMPARE(historyRow(t), lastFive);
    t.bet(Stake::hearts, hearts);
    QCOMPARE(historyRow(t), (QList<int>{hearts, clubs, diamonds, spades, hearts}));
}

// Each press tried during a bet: the three bets and the take on the panel, the gamble button, a
// bet face, a play button, the space key and autoplay.
enum class Intrusion {
    betRed,
    betBlack,
    betSuit,
    takeWin,
    gambleButton,
    betFace,
    betButton,
    space,
    autoplayOn
};

void TestGamble::pressesDuringABetChangeNothing_data()
{
    QTest::addColumn<Intrusion>("intrusion");
    QTest::addColumn<bool>("wins");
    const std::pair<const char*, Intrusion> intrusions[] = {{"red", Intrusion::betRed},
                                                            {"black", Intrusion::betBlack},
                                                            {"suit", Intrusion::betSuit},
                                                            {"take win", Intrusion::takeWin},
                                                            {"gamble button", Intrusion::gambleButton},
                                                            {"bet face", Intrusion::betFace},
                                                            {"hidden bet button", Intrusion::betButton},
                                                            {"space", Intrusion::space},
                                                            {"autoplay on", Intrusion::autoplayOn}};
    for (const auto& [name, intrusion] : intrusions) {
        QTest::addRow("%s in a won bet", name) << intrusion << true;
        QTest::addRow("%s in a lost bet", name) << intrusion << false;
    }
}

void TestGamble::pressesDuringABetChangeNothing()
{
    QFETCH(Intrusion, intrusion);
    QFETCH(bool, wins);
    // Books a win of 40, enters, and bets red on hearts (a win) or on clubs (a loss), returning
    // how many yields the bet took.
    const auto bet = [wins](Table& t) {
        t.offer(40);
        t.enter();
        t.rng.push({wins ? hearts : clubs});
        // Another card and a spin's draws stand ready, should anything wrongly ask for them.
        t.rng.push({hearts, 3, 4, 4, 1, 1, 1});
        const int before = t.yielder.count;
        t.bet(Stake::red);
        return t.yielder.count - before;
    };

    // A reference run with no presses, whose yield count and outcome the intruded run must match.
    Table quiet;
    QCOMPARE(bet(quiet), wins ? 16 : 17);

    // The press arrives in every yield of the bet.
    Table t;
    int presses = 0;
    bool inside = false;
    // Each yield while a bet runs delivers one press; the inside flag keeps any yield raised by
    // the press itself from starting another.
    t.yielder.everyYield = [&] {
        if (inside || !t.machine().betRunning())
            return;
        inside = true;
        ++presses;
        Table& v = t;
        // A coin tick or a note may have turned the keyboard back on meanwhile.
        v.keyboard().creditInserted();
        v.handle([&] {
            switch (intrusion) {
            case Intrusion::betRed: t.gamble().betred_Click(); break;
            case Intrusion::betBlack: t.gamble().betblack_Click(); break;
            case Intrusion::betSuit: t.gamble().suitbet_Click(1); break;
            case Intrusion::takeWin: t.gamble().cancelbet_Click(); break;
            case Intrusion::gambleButton: {
                const bool enabled = v.ui().doublebutton->isEnabled();
                // The button is enabled just for the call and restored after it, so the handler is
                // reached as if the player could press it.
                v.ui().doublebutton->setEnabled(true);
                t.gamble().doublebutton_MouseDown();
                v.ui().doublebutton->setEnabled(enabled);
                break;
            }
            case Intrusion::betFace: v.linesAndBets().pplay_MouseDown(1); break;
            case Intrusion::betButton: v.spinChain().play_Click(1); break;
            case Intrusion::space: {
                int key = ' ';
                v.keyboard().Form_KeyPress(key);
                break;
            }
            case Intrusion::autoplayOn: v.autoplay().autoplayon_MouseDown(); break;
            }
        });
        // Off again, as the open gamble had it.
        v.keyboard().showPaused(SpinWatcher::Pause::gamble);
        inside = false;
    };
    bet(t);
    // A press came in every yield, and the final snapshot, with draws, sounds and pauses, equals
    // the quiet run's.
    QCOMPARE(presses, wins ? 16 : 17);
    QCOMPARE(outcome(t), outcome(quiet));
    QVERIFY2(t.messages.shown.empty(), "no autoplay notice");
}

void TestGamble::entryDuringASpinTakesNothing()
{
    // The last spin's win is on offer when the next spin is pressed.
    const auto prepared = [](Table& t) {
        t.spin(kSmallWin);
        QVERIFY(t.ui().doublebutton->isEnabled());
        // The next spin's draws are scripted, so both runs turn up the same stops.
        t.rng.push({3, 4, 4, 1, 1, 1});
    };
    const auto spin = [](Table& t) { t.handle([&] { t.linesAndBets().pplay_MouseDown(1); }); };

    QStringList expected;
    int yields = 0;
    {
        Table t;
        prepared(t);
        const int before = t.yielder.count;
        spin(t);
        yields = t.yielder.count - before;
        expected = outcome(t);
    }
    QVERIFY(yields > 0);

    // One run per yield, with the gamble pressed at yield n; whether the face is enabled at that
    // moment decides between a real press and a direct call.
    for (int n = 1; n <= yields; ++n) {
        Table t;
        prepared(t);
        t.yielder.at(n, [&] {
            if (t.ui().doublebutton->isEnabled())
                player::press(t.ui().doublebutton, Qt::LeftButton);
            else
                t.enter();
        });
        spin(t);
        QCOMPARE(outcome(t), expected);
        QVERIFY(t.ui().pandouble->isHidden());
    }
}

void TestGamble::exitWithThePanelOpen_data()
{
    QTest::addColumn<int>(
        "when"); // 0 between bets, 1 inside a bet's reveal, 2 inside a lost bet's last yield
    QTest::addColumn<bool>("wins");
    QTest::addColumn<qint32>("bank");
    QTest::addColumn<qint32>("total");
    // Credit 1000 with a win of 150 booked, 5000 won so far.
    QTest::newRow("just entered") << 0 << false << 1000 << 5000;
    // Examples: exiting right after entry gives the 150 back, so 1000; after a won red bet 300 is
    // credited, so 1150 and 5150; a loss forfeits 150, leaving 850.
    QTest::newRow("after a won bet") << 0 << true << 1150 << 5150;
    QTest::newRow("inside a bet that wins") << 1 << true << 1150 << 5150;
    QTest::newRow("inside a bet that loses") << 1 << false << 850 << 5000;
    QTest::newRow("inside a loss's last yield") << 2 << false << 850 << 5000;
}

void TestGamble::exitWithThePanelOpen()
{
    QFETCH(int, when);
    QFETCH(bool, wins);
    QFETCH(qint32, bank);
    QFETCH(qint32, total);
    Table t(1000, 5000, Offered::spinWin, 150);
    t.enter();
    bool exitInsideTheBet = false;
    if (when == 0) {
        if (wins)
            t.bet(Stake::red, diamonds);
        t.window().close();
    } else {
        // Yield 3 falls in the reveal; yield 17 is the last yield of a lost bet, which takes 17.
        t.yielder.at(when == 1 ? 3 : 17, [&] { t.window().close(); });
        // Records whether the exit finished during any yield; the close must wait until the bet
        // has ended.
        t.yielder.everyYield = [&] { exitInsideTheBet |= t.exitDone(); };
        t.bet(Stake::red, wins ? diamonds : spades);
    }
    QVERIFY(!exitInsideTheBet);
    QVERIFY(t.exitDone());
    // The stored record, not the window, shows what the exit credited.
    QCOMPARE(t.store.values.value(QStringLiteral("player1/bank")), QString::number(bank));
    QCOMPARE(t.store.values.value(QStringLiteral("player1/total")), QString::number(total));
}

// 150 doubled 22 times.
constexpr qint32 kLargeRisk = 629145600;

// A suit win of four times kLargeRisk, 2516582400, passes kMax; a colour win of twice, 1258291200,
// does not. With a credit of kMax - 1258291200 the colour win lands exactly on kMax, and one coin
// more would pass it.
void TestGamble::amountsBeyondTheCreditRange_data()
{
    QTest::addColumn<qint32>("bank");
    QTest::addColumn<Stake>("stake");
    QTest::addColumn<bool>("refused");
    QTest::newRow("suit win would leave the range") << 0 << Stake::clubs << true;
    QTest::newRow("colour win of the same amount fits") << 0 << Stake::black << false;
    QTest::newRow("colour win fits, its credit would not") << 1000000000 << Stake::black << true;
    QTest::newRow("largest colour win that can be credited")
        << kMax - 2 * kLargeRisk << Stake::black << false;
    QTest::newRow("one coin more cannot") << kMax - 2 * kLargeRisk + 1 << Stake::black << true;
}

void TestGamble::amountsBeyondTheCreditRange()
{
    QFETCH(qint32, bank);
    QFETCH(Stake, stake);
    QFETCH(bool, refused);
    // A win of 150 on a credit that falls to 0 after entry, with a total of 0.
    Table t(150, 0, Offered::spinWin, 150);
    t.enter();
    // Won 22 times over, then coins went in beside it.
    Machine& m = t.machine();
    // The machine's bet calls are driven directly, each one won at a factor of 2, to reach the
    // large risk without 22 reveals.
    for (int n = 0; n < 22; ++n) {
        QVERIFY(m.beginBet(2));
        m.bookBet(true);
        m.endBet();
    }
    QCOMPARE(m.riskamount(), kLargeRisk);
    if (bank > 0)
        QVERIFY(m.insert(bank));
    QCOMPARE(t.rec().bank, bank);
    t.sound.played.clear();
    const QStringList before = outcome(t);

    t.bet(stake, clubs);

    // A refused bet leaves everything as it stood and draws nothing, so the pushed card is
    // cleared.
    if (refused) {
        QCOMPARE(outcome(t), before);
        t.rng.script.clear();
    } else {
        QCOMPARE(qint64(t.machine().riskamount()), 2 * qint64(kLargeRisk));
    }
    // Whatever was won can be taken in full.
    const qint32 taken = t.machine().riskamount();
    t.takeWin();
    // Compared as 64-bit values, since the sum may reach kMax.
    QCOMPARE(qint64(t.rec().bank), qint64(bank) + taken);
    QVERIFY(t.ui().pandouble->isHidden());
}

void TestGamble::notesThatWouldStrandTheAmountAtRiskAreRefused()
{
    // After entry the credit is 850, with 150 at risk.
    Table t(1000, 5000, Offered::spinWin, 150);
    t.enter();
    // Coins went in until 5000 more would just fit beside the 150 at risk.
    QVERIFY(t.machine().insert(kMax - 6100));
    const qint32 bank = t.rec().bank;
    player::click(t.ui().notes, Qt::LeftButton);
    QCOMPARE(t.rec().bank, bank + 5000);
    const PlayerRecord full = t.rec();

    // A second note would pass kMax, so it is refused and the record stays equal.
    player::click(t.ui().notes, Qt::LeftButton);

    QCOMPARE(t.rec(), full);
    QCOMPARE(t.ui().PANELBANK->text(), coinText(full.bank));
    // The amount at risk can always be taken in full.
    t.takeWin();
    // kMax - 250 plus the 150 taken.
    QCOMPARE(t.rec().bank, kMax - 100);
    QVERIFY(t.ui().pandouble->isHidden());
}

QTEST_MAIN(TestGamble)
#include "tst_gamble.moc"
