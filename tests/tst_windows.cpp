/*
 * Drives the game's three secondary windows (about, pay table and options) through the real
 * application object, with fakes standing in for sound, storage, display, links, sleeping,
 * yielding, random draws and message boxes. Each test builds a fresh Rig, seeds stored player
 * records as "key=value" pairs, starts the game and opens a window the way the player would. It
 * then checks what the window shows, what reaches the record and the store, and how often the
 * store syncs. Several tests use the yielder's hook to run clicks inside a yield, which shows how
 * the code behaves when it is re-entered. The helpers in the anonymous namespace turn seeded pairs
 * into records, open the options window and read its radio groups and labels.
 */
#include "fakes.h"
#include "playerinput.h"

#include "game/spinchain.h"
#include "platform/desktopports.h"
#include "platform/inisettingsstore.h"
#include "widgets/commandbutton.h"
#include "windows/aboutvexo.h"
#include "windows/frmvexooptions.h"
#include "windows/url.h"
#include "windows/vexopays.h"
#include "windows/windowopeners.h"

#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace vexo;
using namespace vexo::test;

// QtTest runs every private slot as a test, and a slot named with "_data" fills the rows of the
// test with the same name without the suffix, one run per row.
class TestWindows : public QObject {
    Q_OBJECT
private slots:
    void openersOpenTheirWindow_data();
    void openersOpenTheirWindow();
    void openersRefuse_data();
    void openersRefuse();
    void noInputReachesTheGameBehindAWindow_data();
    void noInputReachesTheGameBehindAWindow();
    void optionsOpeningListsTheSlotsAndShowsTheOptions();
    void openingStatistics_data();
    void openingStatistics();
    void slotSwitch_data();
    void slotSwitch();
    void slotSwitchSavesNothingOfTheSlotLeft();
    void clickOnTheCurrentSlotKeepsItsChanges();
    void slotWhoseSaveFailedIsNotLeft();
    void eventsInsideTheSlotSwitchYield();
    void nameEntry_data();
    void nameEntry();
    void pastedNamesShowAsTyped_data();
    void pastedNamesShowAsTyped();
    void longerStoredNamesShowCut_data();
    void longerStoredNamesShowCut();
    void namesRoundTripThroughTheSettingsFile_data();
    void namesRoundTripThroughTheSettingsFile();
    void deleteDetails_data();
    void deleteDetails();
    void refusedDeleteIsNotReportedAsDone();
    void closing_data();
    void closing();
    void aSlotWithNoSpeedShowsSpeed1WhenReopened_data();
    void aSlotWithNoSpeedShowsSpeed1WhenReopened();
    void optionButtons_data();
    void optionButtons();
    void largeScreen_data();
    void largeScreen();
    void originalScreen();
    void aboutWindow();
    void aboutWindowCloses_data();
    void aboutWindowCloses();
    void paytableWindow_data();
    void paytableWindow();
};

namespace {

// The main window's caption before the name. Every title check appends the name shown to it, so
// the trailing blanks must match exactly.
const QString kCaption = QStringLiteral("Current Player       ");

// A prefix as the statistics labels have it: words padded with blanks to a length.
QString p(const char* words, int length)
{
    // leftJustified pads with blanks and never cuts, so p("Games Played", 24) is the 12 letters
    // followed by 12 blanks, and a length below the word count returns the words unchanged.
    return QString::fromUtf8(words).leftJustified(length);
}

// section('=', 0, 0) takes the text before the first '=' and section('=', 1) takes everything
// after it, so a value may itself contain '='. A pair with no '=' stores an empty value under the
// whole text.
void store(Rig& rig, const QStringList& pairs, const QString& slot = QStringLiteral("1"))
{
    for (const QString& pair : pairs)
        rig.storeRecord(pair.section('=', 0, 0), pair.section('=', 1), slot);
}

// A whole record for a slot, with some keys replaced.
QStringList fullRecord(const QStringList& changes = {})
{
    // Values for a first-start record. Each change below replaces the pair whose key matches, so a
    // change whose key is not in this list is dropped, and when a key repeats among the changes
    // the last one wins.
    QStringList pairs = {"howmanyspins=0", "soundonoff=0",     "machinepay=4",  "winroll=0",
                         "reelspeed=1",    "amountinvested=0", "wager=0",       "total=0",
                         "bank=0",         "games=0",          "currentplayer="};
    for (const QString& change : changes) {
        const QString key = change.section('=', 0, 0);
        for (QString& pair : pairs)
            if (pair.section('=', 0, 0) == key)
                pair = change;
    }
    return pairs;
}

// Returns null when no options window exists yet. openOptions relies on the opener keeping the
// window it made.
FrmVexoOptions* options(Rig& rig)
{
    return rig.app->windowOpeners().options();
}

FrmVexoOptions& openOptions(Rig& rig)
{
    // Calls the mouse-down handler directly, inside rig.handle, because the options window opens
    // on press and not on a full click.
    rig.handle([&] { rig.app->windowOpeners().btnoptions_MouseDown(); });
    FrmVexoOptions* w = options(rig);
    Q_ASSERT(w);
    return *w;
}

QStringList statistics(const FrmVexoOptions& w)
{
    // The eight statistics labels in a fixed order. The _data rows list their expected captions in
    // this same order.
    return {w.lblcurrentplayer->text(), w.lblgames->text(),    w.lblwager->text(),    w.lbltotalwon->text(),
            w.lblwinlose->text(),       w.lblreturned->text(), w.lblinvested->text(), w.lblfreespins->text()};
}

// Scans from first, so the machine, wincounter and sounds groups are read from index 1 and their
// element 0 is never looked at. It returns the lowest checked index, or -1 when no button in range
// is checked.
template <std::size_t N> int checkedIndex(const std::array<QRadioButton*, N>& group, int first)
{
    for (std::size_t i = first; i < N; ++i)
        if (group[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

bool anyHighlightBoxShown(Rig& rig)
{
    // Only boxes 1 to 15 are checked. Element 0 of flasher is not looked at.
    for (int k = 1; k <= 15; ++k)
        if (!rig.ui().flasher[k]->isHidden())
            return true;
    return false;
}

// Opens a window by name through its control, as the player does.
void pressOpener(Rig& rig, const QString& opener)
{
    // The about and pay-table controls open on a click. The options button is given a press alone,
    // which reaches its mouse-down handler and leaves the release to the test.
    if (opener == "about")
        rig.ui().about->click();
    else if (opener == "paytable")
        rig.ui().mnuviewpaytable->click();
    else
        QTest::mousePress(rig.ui().btnoptions, Qt::LeftButton);
}

// Reads whichever window the opener holds for that name. Null means it was never opened.
QWidget* openedWindow(Rig& rig, const QString& opener)
{
    WindowOpeners& o = rig.app->windowOpeners();
    if (opener == "about")
        return o.aboutWindow();
    if (opener == "paytable")
        return o.pays();
    return o.options();
}

} // namespace

void TestWindows::openersOpenTheirWindow_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<Sound>("click");
    // The options button plays a different click sound from the two menu entries. Each opener gets
    // one row with sound on and one with sound off.
    for (const char* opener : {"about", "paytable", "options"}) {
        const Sound click = QByteArray(opener) == "options" ? Sound::click : Sound::menuClick;
        QTest::addRow("%s, sound on", opener) << opener << true << click;
        QTest::addRow("%s, sound off", opener) << opener << false << click;
    }
}

void TestWindows::openersOpenTheirWindow()
{
    QFETCH(QString, opener);
    QFETCH(bool, soundOn);
    QFETCH(Sound, click);
    Rig rig;
    // The stored sound switch is -1 for on and 0 for off.
    rig.storeRecord("soundonoff", soundOn ? "-1" : "0");
    Vexo& v = rig.start();
    VexoControls& ui = rig.ui();
    // Sets up visible state so the opener's side effects can be checked afterwards: the menu
    // picture, the no-credit panel, the gamble button and two running timers.
    ui.menupic->show();
    ui.pannomoney->show();
    ui.doublebutton->setEnabled(true);
    rig.timers().tmrlineflash->on();
    rig.timers().Timer4->on();
    // Clears the sounds of start-up so that only the opener's click is counted.
    rig.sound.played.clear();

    pressOpener(rig, opener);

    QWidget* w = openedWindow(rig, opener);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(!v.isEnabled());
    // With sound off, opening must play nothing at all.
    QCOMPARE(rig.sound.played, soundOn ? QList<Played>{click} : QList<Played>{});
    // The main window's timers keep running behind the window.
    QVERIFY(rig.timers().tmrlineflash->isOn());
    QVERIFY(rig.timers().Timer4->isOn());
    // Only the pay table takes the not-enough-credit panel away.
    QCOMPARE(ui.pannomoney->isHidden(), opener == "paytable");
    // Options keeps the menu picture, disables the gamble button and shows its button pressed. The
    // other two windows hide the menu picture, leave the gamble button alone and sit at the top
    // left.
    if (opener == "options") {
        QVERIFY(!ui.doublebutton->isEnabledTo(&v));
        QVERIFY(!ui.btnoptions->isShown());
        QVERIFY(!ui.menupic->isHidden());
    } else {
        QVERIFY(ui.doublebutton->isEnabledTo(&v));
        QVERIFY(ui.menupic->isHidden());
        QCOMPARE(w->pos(), QPoint(0, 0));
    }
}

void TestWindows::openersRefuse_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<bool>("opens");
    // A free-spin series refuses every window. Autoplay, an open gamble and a spin's yield refuse
    // only options. The last two rows cover states that only the options opener checks.
    for (const char* opener : {"about", "paytable", "options"}) {
        const bool options = QByteArray(opener) == "options";
        QTest::addRow("free-spin series, %s", opener) << "series" << opener << false;
        QTest::addRow("autoplay, %s", opener) << "autoplay" << opener << !options;
        QTest::addRow("gamble open, %s", opener) << "gamble" << opener << !options;
        QTest::addRow("inside a spin's yield, %s", opener) << "spin" << opener << !options;
    }
    QTest::newRow("coins dropping in, options") << "coins"
                                                << "options" << false;
    QTest::newRow("series total awaiting its collect, options") << "collect"
                                                                << "options" << false;
}

void TestWindows::openersRefuse()
{
    QFETCH(QString, state);
    QFETCH(QString, opener);
    QFETCH(bool, opens);
    Rig rig;
    store(rig, {"soundonoff=-1", "bank=1000"});
    // Stores this notice key set to -1 before start, so that turning autoplay on below is not held
    // up by its notice.
    rig.store.values.insert("notice/autoplay", "-1");
    Vexo& v = rig.start();
    VexoControls& ui = rig.ui();
    if (state == "autoplay") {
        // rig.script is called before autoplay is switched on; which answers it scripts lies in
        // the fakes.
        rig.script();
        rig.handle([&] { rig.autoplay().autoplayon_MouseDown(); });
        QVERIFY(rig.autoplay().isOn());
    }
    ui.menupic->show();
    ui.pannomoney->show();
    if (state == "series") {
        // The last argument appears to be the series total left to collect: with 0 the series is
        // still running, and with 10 seriesAwaitsCollect must hold.
        stageSeries(rig.machine(), rig.rng, 125, 0);
    } else if (state == "gamble") {
        stagePaidSpin(rig.machine(), rig.rng, 60);
        QVERIFY(rig.machine().enterGamble());
    } else if (state == "coins") {
        rig.timers().tmrcoins->on();
    } else if (state == "collect") {
        stageSeries(rig.machine(), rig.rng, 125, 10);
        QVERIFY(rig.machine().seriesAwaitsCollect());
    }
    rig.sound.played.clear();

    if (state == "spin") {
        // Five quiet stops are queued for the spin's draw. The opener is then pressed at the
        // spin's first yield, while play_Click is still on the stack.
        rig.rng.push({kQuietStops[0], kQuietStops[1], kQuietStops[2], kQuietStops[3], kQuietStops[4]});
        rig.yielder.at(1, [&] { rig.handle([&] { pressOpener(rig, opener); }); });
        rig.handle([&] { rig.spinChain().play_Click(1); });
        // A bank of 1000 dropping to 975 shows that the pressed opener did not cut the spin short,
        // with a stake of 25.
        QCOMPARE(rig.machine().record().bank, 975); // the spin went on to its end
    } else {
        rig.handle([&] { pressOpener(rig, opener); });
    }

    const Sound click = opener == "options" ? Sound::click : Sound::menuClick;
    // A refused opener must leave no window behind, keep the main window enabled and play no
    // click.
    QCOMPARE(openedWindow(rig, opener) != nullptr, opens);
    QCOMPARE(v.isEnabled(), !opens);
    QCOMPARE(rig.sound.count(click), opens ? 1 : 0);
    if (!opens) {
        QVERIFY(!ui.menupic->isHidden());
        // On refusal the menu picture and the no-credit panel stay as they were. In the spin row
        // the spin has already hidden the panel.
        QCOMPARE(ui.pannomoney->isHidden(), state == "spin"); // a spin that goes ahead hides it itself
    }
    // Whether options opened or not, the press shows the button down and only btnoptions_MouseUp
    // restores it.
    if (opener == "options") {
        QVERIFY(!ui.btnoptions->isShown()); // the pressed look, until the release
        rig.handle([&] { rig.app->windowOpeners().btnoptions_MouseUp(); });
        QVERIFY(ui.btnoptions->isShown());
    }
}

void TestWindows::noInputReachesTheGameBehindAWindow_data()
{
    QTest::addColumn<QString>("over"); // a secondary window, or a message box
    QTest::addColumn<Qt::Key>("key");
    // 10 is below the 25 a spin costs, so that half of the rows exercise the no-credit path once
    // the window is gone.
    QTest::addColumn<qint32>("bank"); // 10000 covers the stake, 10 does not
    const std::pair<const char*, Qt::Key> keys[] = {
        {"Space", Qt::Key_Space}, {"Escape", Qt::Key_Escape}, {"7", Qt::Key_7}, {"Q", Qt::Key_Q}};
    // 64 rows: four covering windows, four keys and two credits.
    for (const char* over : {"about", "paytable", "options", "message box"})
        for (const auto& [name, key] : keys)
            for (const qint32 bank : {10000, 10})
                QTest::addRow("%s, %s, credit %d", over, name, bank) << QString(over) << key << bank;
}

// Keys and clicks reach the main window through the window system, as a player's do. While another
// window or a message box is open they change nothing; once it is closed the same key acts.
void TestWindows::noInputReachesTheGameBehindAWindow()
{
    QFETCH(QString, over);
    QFETCH(Qt::Key, key);
    QFETCH(qint32, bank);
    Rig rig;
    QtMessageBox boxes;
    store(rig, {"soundonoff=-1", "bank=" + QString::number(bank)});
    // Built with a real QtMessageBox in place of the fake messages, so that a message shows as a
    // true modal box with its own event loop.
    rig.build(Ports{rig.sound, rig.store, rig.display, rig.link, rig.sleeper, rig.yielder, rig.rng, boxes});
    rig.app->start();
    Vexo& v = rig.window();
    VexoControls& ui = rig.ui();
    // rig.script is called before any input is sent; which answers it scripts lies in the fakes.
    rig.script();

    // One key and two clicks sent through the window system: the key to the main window, a click
    // on the first play button and a click on the notes control.
    const auto playerInput = [&] {
        player::type(&v, key);
        player::click(ui.pplay[1]);
        player::click(ui.notes);
    };
    // Signs that input got through: a random draw, a sound, a game counted, a bank change, the
    // no-credit panel, autoplay disabled or the autospin timer started.
    const auto nothingChanged = [&](const char* when) {
        QVERIFY2(rig.rng.draws.empty(), when);
        QVERIFY2(rig.sound.played.empty(), when);
        QCOMPARE(rig.machine().record().games, 0);
        QCOMPARE(rig.machine().record().bank, bank);
        QVERIFY2(ui.pannomoney->isHidden(), when);
        QVERIFY2(ui.autoplayon->isEnabledTo(&v), when);
        QVERIFY2(!rig.timers().tmrautospin->isOn(), when);
    };

    if (over == "message box") {
        // message() blocks in the box's own loop, so this check is queued beforehand. The
        // zero-delay timer then fires inside that loop, sends the input under the box and
        // dismisses it, which lets message() return.
        QTimer::singleShot(0, &v, [&] {
            QVERIFY(QApplication::activeModalWidget());
            rig.sound.played.clear();
            playerInput();
            nothingChanged("under the box");
            boxes.dismiss();
        });
        rig.handle([&] { v.message(QStringLiteral("A notice"), MessageStyle::information, kMessageTitle); });
    } else {
        ui.menupic->show();
        if (over == "about")
            player::click(ui.about);
        else if (over == "paytable")
            player::click(ui.mnuviewpaytable);
        else
            player::click(ui.btnoptions);
        QWidget* w = openedWindow(rig, over);
        QVERIFY(w && w->isVisible());
        QVERIFY(!v.isEnabled());
        rig.sound.played.clear();

        playerInput();
        nothingChanged("behind the window");
        // Closing the window must give input back to the main window. The checks after the if
        // prove that.
        w->close();
    }
    QVERIFY(v.isEnabled());
    rig.sound.played.clear();

    player::type(&v, key);
    // With the 10 credit the key meets the no-credit path: the panel shows and only the no-credit
    // sound plays. With 10000, Space plays one game, and each other key here leaves the autoplay
    // button disabled.
    if (bank < 25) {
        QVERIFY(!ui.pannomoney->isHidden());
        QCOMPARE(rig.sound.played, QList<Played>{Sound::noCredit});
    } else if (key == Qt::Key_Space) {
        QCOMPARE(rig.machine().record().games, 1);
    } else {
        QVERIFY(!ui.autoplayon->isEnabled());
    }
}

void TestWindows::optionsOpeningListsTheSlotsAndShowsTheOptions()
{
    Rig rig;
    // Slot 1 is named and has every option away from its default, so that each radio group is
    // checked with something other than its first button.
    store(rig, fullRecord({"currentplayer=Ann", "winroll=1", "reelspeed=4", "machinepay=3", "soundonoff=-1",
                           "bank=300"}));
    rig.storeRecord("currentplayer", "bob", "2");
    rig.storeRecord("currentplayer", QString::fromUtf8("Zoë x"), "4");
    rig.storeRecord("bank", "77", "5"); // a record without a name is vacant
    Vexo& v = rig.start();
    // Ten coins go in after start-up, making the bank 310. The store is reset to 300 so the check
    // below can tell that opening saved the record again.
    rig.machine().insert(10); // since start-up: the opening saves the record first
    rig.store.values.insert("player1/bank", "300");
    const int syncs = rig.store.syncs;

    FrmVexoOptions& w = openOptions(rig);

    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("Vexo Options"));
    QCOMPARE(rig.store.syncs, syncs + 1);
    QCOMPARE(rig.store.values.value("player1/bank"), QStringLiteral("310"));
    QCOMPARE(rig.machine().record().bank, 310);
    const QStringList names = {w.machine[1]->text(), w.machine[2]->text(), w.machine[3]->text(),
                               w.machine[4]->text(), w.machine[5]->text(), w.machine[6]->text()};
    // Names are shown upper-cased, and a slot whose record has no name shows Vacant even when
    // other keys, such as slot 5's bank, are stored.
    QCOMPARE(names, (QStringList{"ANN", "BOB", "Vacant", QString::fromUtf8("ZOË X"), "Vacant", "Vacant"}));
    QCOMPARE(checkedIndex(w.machine, 1), 1);
    QCOMPARE(v.windowTitle(), kCaption + "ANN");
    QCOMPARE(rig.ui().PANELBANK->text(), QStringLiteral("310"));

    QCOMPARE(checkedIndex(w.wincounter, 1), 1);
    QCOMPARE(w.wincounter[1]->text(), QStringLiteral(" ON"));
    QCOMPARE(w.wincounter[2]->text(), QString());
    // Speed buttons map to reelspeed 1, 2, 4, 8 and 10. A stored 4 checks button 2, and the label
    // shows the button index plus one, 3.
    QCOMPARE(checkedIndex(w.setspeed, 0), 2);
    QCOMPARE(w.speedlab->text(), QStringLiteral("Current Speed =   3"));
    // Payout buttons map to machinepay 4, 3 and 2, so a stored 3 checks button 1.
    QCOMPARE(checkedIndex(w.Amtpayout, 0), 1);
    QCOMPARE(checkedIndex(w.sounds, 1), 1);
    QCOMPARE(rig.machine().record().reelspeed, qint16(4));
    QCOMPARE(rig.machine().record().machinepay, qint16(3));
    QCOMPARE(rig.machine().record().winroll, qint16(1));
    QCOMPARE(rig.machine().record().soundonoff, kTrue);

    // A first start: every slot vacant, count-up off, speed 1, payout 4 and sound off shown.
    Rig fresh;
    fresh.start();
    FrmVexoOptions& f = openOptions(fresh);
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(f.machine[k]->text(), QStringLiteral("Vacant"));
    QCOMPARE(checkedIndex(f.machine, 1), 1);
    // With count-up off, only the second button carries a caption (" OFF") and the first is blank.
    // With it on, the first carries " ON" and the second is blank.
    QCOMPARE(checkedIndex(f.wincounter, 1), 2);
    QCOMPARE(f.wincounter[2]->text(), QStringLiteral(" OFF"));
    QCOMPARE(f.wincounter[1]->text(), QString());
    QCOMPARE(checkedIndex(f.setspeed, 0), 0);
    QCOMPARE(checkedIndex(f.Amtpayout, 0), 0);
    QCOMPARE(checkedIndex(f.sounds, 1), 2);
    // The default "missing" tells an absent key from an empty one: on a first start the name is
    // written as an empty value and the speed as 1.
    QCOMPARE(fresh.store.values.value("player1/currentplayer", "missing"), QString());
    QCOMPARE(fresh.store.values.value("player1/reelspeed"), QStringLiteral("1"));
}

void TestWindows::openingStatistics_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("reelspeed");

    // With no games played the labels carry the captions alone, padded to other widths than they
    // have when games exist.
    QTest::newRow("no games") << fullRecord({"currentplayer=ann", "bank=500", "reelspeed=8"})
                              << QStringList{p("Current Player", 18) + "ANN", p("Games Played", 18),
                                             p("Total Wagered", 18),          p("Total Won", 15),
                                             p("Winning/Losing", 19),         p("Returned To Player", 23),
                                             p("Total Invested", 20),         p("Freespins Won", 18)}
                              << 8;
    // Worked values: 950 won of 1000 wagered returns 95 per cent. Winning/Losing is bank less
    // invested, 300 - 800 = -500, as the named-slot row of slotSwitch repeats with 1234 - 2000 =
    // -766.
    QTest::newRow("with games")
        << fullRecord({"currentplayer=Ann", "games=20", "wager=1000", "total=950", "bank=300",
                       "amountinvested=800", "howmanyspins=2", "reelspeed=8"})
        << QStringList{p("Current Player", 18) + "ANN",  p("Games Played", 24) + "20",
                       p("Total Wagered", 24) + "1000",  p("Total Won", 28) + "950",
                       p("Winning/Losing", 25) + "-500", p("Returned To Player     %", 25) + "95",
                       p("Total Invested", 27) + "800",  p("Freespins Won", 25) + "2"}
        << 8;
    // The return is cut to a whole number, not rounded: 29 won of 100 wagered is 28.99... per cent.
    for (const auto& [won, returned] : {std::pair{29, "28"}, {57, "56"}})
        QTest::addRow("%d won of 100 wagered", won)
            << fullRecord({"games=10", "wager=100", QStringLiteral("total=%1").arg(won), "reelspeed=8"})
            << QStringList{p("Current Player", 18),        p("Games Played", 24) + "10",
                           p("Total Wagered", 24) + "100", p("Total Won", 28) + QString::number(won),
                           p("Winning/Losing", 25) + "0",  p("Returned To Player     %", 25) + returned,
                           p("Total Invested", 27) + "0",  p("Freespins Won", 25) + "0"}
            << 8;
    // No return can be worked out: the label stays empty, and the slot switch falls back to speed 1.
    QTest::newRow("games but nothing wagered")
        << fullRecord({"games=3", "total=0", "wager=0", "reelspeed=8"})
        << QStringList{p("Current Player", 18),       p("Games Played", 24) + "3",
                       p("Total Wagered", 24) + "0",  p("Total Won", 28) + "0",
                       p("Winning/Losing", 25) + "0", QString(),
                       p("Total Invested", 27) + "0", p("Freespins Won", 25) + "0"}
        << 1;
    // 2147483647 less -5 does not fit in 32 bits, so the Winning/Losing label stays empty, while
    // the other labels still fill and the return is 1 of 1, that is 100.
    QTest::newRow("balance beyond 32 bits") << fullRecord({"games=1", "wager=1", "total=1", "bank=2147483647",
                                                           "amountinvested=-5", "reelspeed=8"})
                                            << QStringList{p("Current Player", 18),
                                                           p("Games Played", 24) + "1",
                                                           p("Total Wagered", 24) + "1",
                                                           p("Total Won", 28) + "1",
                                                           QString(),
                                                           p("Returned To Player     %", 25) + "100",
                                                           p("Total Invested", 27) + "-5",
                                                           p("Freespins Won", 25) + "0"}
                                            << 1;
}

void TestWindows::openingStatistics()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, captions);
    QFETCH(int, reelspeed);
    Rig rig;
    store(rig, stored);
    rig.start();
    FrmVexoOptions& w = openOptions(rig);
    QCOMPARE(statistics(w), captions);
    // Rows whose figures can all be worked out keep the stored speed of 8. The two rows with an
    // empty label show the speed reset to 1.
    QCOMPARE(rig.machine().record().reelspeed, qint16(reelspeed));
}

void TestWindows::slotSwitch_data()
{
    QTest::addColumn<QStringList>("stored"); // the record of the slot switched to
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");   // upper case, as shown
    // The two credit labels joined by "|". The second shows the bank as dollars, so 1234 reads "$
    // 12.34" and 50 reads "$ 0.5".
    QTest::addColumn<QString>("credit"); // PANELBANK, then Lblcredit
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("record"); // reelspeed, machinepay, winroll, soundonoff, howmanyspins
    QTest::addColumn<QList<int>>("shown");  // speed, payout, count-up and sound buttons checked (-1 none)

    const QStringList noGames = {
        p("Games Played", 22),       p("Total Wagered", 22),  p("Total Won", 19),    p("Winning/Losing", 20),
        p("Returned To Player", 19), p("Total Invested", 19), p("Freespins Won", 18)};
    // A vacant slot takes the first-start values (speed 1, payout 4, count-up off) but keeps the
    // sound setting, -1, of the slot it came from.
    QTest::newRow("vacant slot") << QStringList{} << 2 << QString() << "0|$ 0"
                                 << (QStringList{p("Current Player", 18)} + noGames)
                                 << QList<int>{1, 4, 0, -1, 0} << QList<int>{0, 0, 2, 1};
    QTest::newRow("named slot with games")
        << fullRecord({"currentplayer=Lucky7", "games=4", "wager=100", "total=40", "bank=1234",
                       "amountinvested=2000", "howmanyspins=1", "winroll=1", "reelspeed=10", "machinepay=2"})
        << 5 << "LUCKY7"
        << "1234|$ 12.34"
        << QStringList{p("Current Player", 17) + "LUCKY7", p("Games Played", 24) + "4",
                       p("Total Wagered", 24) + "100",     p("Total Won", 28) + "40",
                       p("Winning/Losing", 25) + "-766",   p("Returned To Player     %", 25) + "40",
                       p("Total Invested", 27) + "2000",   p("Freespins Won", 18) + "1"}
        << QList<int>{10, 2, 1, 0, 1} << QList<int>{4, 2, 1, 2};
    // A key that does not parse after the speed resets the whole record, the stored speed of 8
    // included, to the defaults, yet the bank of 50 still shows in the credit labels.
    QTest::newRow("damaged key after the speed")
        << fullRecord({"currentplayer=cy", "reelspeed=8", "games=x", "bank=50"}) << 3 << "CY"
        << "50|$ 0.5" << (QStringList{p("Current Player", 18) + "CY"} + noGames) << QList<int>{1, 4, 0, 0, 0}
        << QList<int>{0, 0, 2, 2};
    // An empty key read before the speed leaves the later keys standing, so the speed of 8 is kept
    // and speed button 3 is checked.
    QTest::newRow("damaged key before the speed")
        << fullRecord({"currentplayer=cy", "howmanyspins=", "reelspeed=8"}) << 3 << "CY"
        << "0|$ 0" << (QStringList{p("Current Player", 18) + "CY"} + noGames) << QList<int>{8, 4, 0, 0, 0}
        << QList<int>{3, 0, 2, 2};
    // Values that match no button leave those groups with nothing checked, and the speed label
    // then stays empty, as checked in slotSwitch.
    QTest::newRow("values no button writes")
        << fullRecord({"currentplayer=dee", "reelspeed=3", "machinepay=7", "soundonoff=1"}) << 6 << "DEE"
        << "0|$ 0" << (QStringList{p("Current Player", 18) + "DEE"} + noGames) << QList<int>{3, 7, 0, 1, 0}
        << QList<int>{-1, -1, 2, -1};
}

void TestWindows::slotSwitch()
{
    QFETCH(QStringList, stored);
    QFETCH(int, slot);
    QFETCH(QString, name);
    QFETCH(QString, credit);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, record);
    QFETCH(QList<int>, shown);
    Rig rig;
    // The slot left has every option away from its default, so a value carried over from it would
    // show in the checks.
    store(rig, fullRecord({"currentplayer=Ann", "soundonoff=-1", "reelspeed=2", "machinepay=3", "bank=500",
                           "howmanyspins=3", "winroll=1", "games=9", "wager=90"}));
    store(rig, stored, QString::number(slot));
    Vexo& v = rig.start();
    FrmVexoOptions& w = openOptions(rig);
    const int syncs = rig.store.syncs;

    w.machine[slot]->click();

    const PlayerRecord& rec = rig.machine().record();
    QCOMPARE(rig.machine().currentslot(), QString::number(slot));
    QCOMPARE(checkedIndex(w.machine, 1), slot);
    QCOMPARE(w.machine[slot]->text(), name.isEmpty() ? QStringLiteral("Vacant") : name);
    QCOMPARE(v.windowTitle(), kCaption + name);
    QCOMPARE(rig.ui().PANELBANK->text() + "|" + rig.ui().Lblcredit->text(), credit);
    QCOMPARE(statistics(w), captions);
    QCOMPARE((QList<int>{rec.reelspeed, rec.machinepay, rec.winroll, rec.soundonoff, rec.howmanyspins}),
             record);
    QCOMPARE((QList<int>{checkedIndex(w.setspeed, 0), checkedIndex(w.Amtpayout, 0),
                         checkedIndex(w.wincounter, 1), checkedIndex(w.sounds, 1)}),
             shown);
    if (shown[0] < 0)
        QCOMPARE(w.speedlab->text(), QString());
    // Syncs are counted after opening, so this covers only the switch.
    QCOMPARE(rig.store.syncs, syncs); // the switch writes nothing
}

void TestWindows::slotSwitchSavesNothingOfTheSlotLeft()
{
    Rig rig;
    store(rig, fullRecord({"currentplayer=Ann", "reelspeed=1"}));
    store(rig, fullRecord({"currentplayer=Bob", "reelspeed=4", "bank=20"}), "2");
    rig.start();
    FrmVexoOptions& w = openOptions(rig);
    // Button 3 sets speed 8 on slot 1 in memory. The switch that follows must not save it.
    w.setspeed[3]->click();
    QCOMPARE(rig.machine().record().reelspeed, qint16(8));
    w.machine[2]->click();
    w.setspeed[4]->click();
    w.btnokplayer->click();

    // Slot 1 keeps what the opening saved; slot 2 is saved with its own record.
    QCOMPARE(rig.store.values.value("player1/reelspeed"), QStringLiteral("1"));
    // Speed button 4 stands for reelspeed 10, saved for slot 2 by O.K. together with its own bank.
    QCOMPARE(rig.store.values.value("player2/reelspeed"), QStringLiteral("10"));
    QCOMPARE(rig.store.values.value("player2/bank"), QStringLiteral("20"));
    QCOMPARE(rig.machine().record().currentplayer, QStringLiteral("Bob"));

    // The next opening starts from the slot in play.
    FrmVexoOptions& again = openOptions(rig);
    QCOMPARE(checkedIndex(again.machine, 1), 2);
    QCOMPARE(again.lblcurrentplayer->text(), p("Current Player", 18) + "BOB");
    // Slot 2's speed of 10 shows as button 4 at the next opening.
    QCOMPARE(checkedIndex(again.setspeed, 0), 4);
}

void TestWindows::clickOnTheCurrentSlotKeepsItsChanges()
{
    Rig rig;
    store(rig, fullRecord({"currentplayer=Ann", "reelspeed=1"}));
    rig.start();
    FrmVexoOptions& w = openOptions(rig);
    w.setspeed[3]->click();
    w.Amtpayout[2]->click();
    // Each slot switch passes through the yielder, so an unchanged count shows that clicking the
    // slot already chosen runs none.
    const int yields = rig.yielder.count;

    w.machine[1]->click();

    QCOMPARE(rig.machine().record().reelspeed, qint16(8));
    QCOMPARE(rig.machine().record().machinepay, qint16(2));
    QCOMPARE(rig.yielder.count, yields); // no switch ran
    QCOMPARE(checkedIndex(w.machine, 1), 1);
}

void TestWindows::slotWhoseSaveFailedIsNotLeft()
{
    Rig rig;
    store(rig, fullRecord({"currentplayer=Ann", "bank=100"}));
    store(rig, fullRecord({"currentplayer=Bob", "bank=5"}), "2");
    rig.start();
    // With syncs failing the record of slot 1 cannot be saved, and the switch must stay on slot 1
    // rather than drop the 350 coins put in since the last save.
    rig.store.syncSucceeds = false;
    rig.machine().insert(350); // coins inserted since the last save
    FrmVexoOptions& w = openOptions(rig);

    w.machine[2]->click();
    QCOMPARE(rig.machine().currentslot(), QStringLiteral("1"));
    QCOMPARE(checkedIndex(w.machine, 1), 1);
    // 100 stored plus 350 inserted. The bank is kept in memory while the save keeps failing.
    QCOMPARE(rig.machine().record().bank, 450);

    // Once the store takes the record again, the slot is saved on the way out.
    rig.store.syncSucceeds = true;
    w.machine[2]->click();
    QCOMPARE(rig.machine().currentslot(), QStringLiteral("2"));
    QCOMPARE(rig.store.values.value("player1/bank"), QStringLiteral("450"));
    QCOMPARE(rig.machine().record().bank, 5);
}

void TestWindows::eventsInsideTheSlotSwitchYield()
{
    Rig rig;
    store(rig, fullRecord({"currentplayer=Ann"}));
    store(rig, fullRecord({"currentplayer=Cy", "bank=30"}), "3");
    Vexo& v = rig.start();

    // Another slot chosen while the opening's switch waits: the opening shows that slot.
    rig.yielder.at(1, [&] { options(rig)->machine[3]->click(); });
    FrmVexoOptions& w = openOptions(rig);
    QCOMPARE(rig.machine().currentslot(), QStringLiteral("3"));
    QCOMPARE(checkedIndex(w.machine, 1), 3);
    QCOMPARE(w.lblcurrentplayer->text(), p("Current Player", 18) + "CY");
    QCOMPARE(v.windowTitle(), kCaption + "CY");
    QCOMPARE(rig.ui().PANELBANK->text(), QStringLiteral("30"));
    w.close();

    // Closed while a switch waits in its yield: the switch ends on the closed window, which the opener
    // does not replace under its feet.
    FrmVexoOptions* inYield = nullptr;
    bool replaced = true;
    // The window is closed and the opener pressed again while the opening's switch is still
    // waiting. The opener must keep the same window, and the switch must finish on it and still
    // save slot 3.
    rig.yielder.at(1, [&] {
        inYield = options(rig);
        inYield->close();
        rig.handle([&] { rig.app->windowOpeners().btnoptions_MouseDown(); });
        replaced = options(rig) != inYield;
    });
    FrmVexoOptions& second = openOptions(rig);
    QCOMPARE(&second, inYield);
    QVERIFY(!replaced);
    QVERIFY(second.closed());
    QVERIFY(!second.isVisible());
    QVERIFY(v.isEnabled());
    QCOMPARE(rig.store.values.value("player3/bank"), QStringLiteral("30"));

    // With no switch waiting, the next opening gives a window that is open and shown again and
    // disables the main window.
    FrmVexoOptions& third = openOptions(rig);
    QVERIFY(!third.closed());
    QVERIFY(third.isVisible());
    QVERIFY(!v.isEnabled());
}

void TestWindows::nameEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("name"); // as stored afterwards
    QTest::newRow("nothing") << QString() << "Nothing Entered"
                             << "Ann";
    // The limit is 12 characters: 13 is refused with a notice, and the stored name stays as it
    // was.
    QTest::newRow("13 characters") << "abcdefghijklm"
                                   << "Name Too Long"
                                   << "Ann";
    QTest::newRow("12 characters") << "abcdefghijkl" << QString() << "abcdefghijkl";
    QTest::newRow("one blank") << " " << QString() << " ";
    QTest::newRow("mixed case") << "Lucky7" << QString() << "Lucky7";
    // Twelve code points, one of which needs a surrogate pair, so the QString length is 13. Being
    // accepted shows that the limit counts characters and not UTF-16 units or bytes.
    QTest::newRow("12 characters beyond one byte")
        << QString::fromUtf8("Zoë漢字∑ 🎰abcd") << QString() << QString::fromUtf8("Zoë漢字∑ 🎰abcd");
}

void TestWindows::nameEntry()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, name);
    Rig rig;
    store(rig, fullRecord({"currentplayer=Ann", "bank=350"}));
    Vexo& v = rig.start();
    FrmVexoOptions& w = openOptions(rig);
    const int syncs = rig.store.syncs;
    // The credit label is emptied first, so that the check below proves an accepted name rewrites
    // it from the bank.
    rig.ui().PANELBANK->setText(QString());

    w.player1->setText(typed);
    // Return submits the box. After it the box is empty whether the name was accepted or refused.
    QTest::keyClick(w.player1, Qt::Key_Return);

    const bool accepted = message.isEmpty();
    QCOMPARE(rig.messages.shown.size(), accepted ? size_t(0) : size_t(1));
    if (!accepted) {
        QCOMPARE(rig.messages.shown[0].text, message);
        QCOMPARE(rig.messages.shown[0].style, 64);
        QCOMPARE(rig.messages.shown[0].title, QStringLiteral("Vavur_vexo"));
    }
    QVERIFY(w.player1->text().isEmpty());
    QCOMPARE(rig.machine().record().currentplayer, name);
    // After a name entry the prefix is 16 wide whatever the name's length, unlike the widths at
    // opening. A refused entry shows the old name in the same form.
    QCOMPARE(w.lblcurrentplayer->text(), p("Current Player", 16) + name.toUpper());
    // An accepted name syncs the store once, and a refused one does not sync.
    QCOMPARE(rig.store.syncs, syncs + (accepted ? 1 : 0));
    QCOMPARE(rig.store.values.value("player1/currentplayer"), name);
    QCOMPARE(w.machine[1]->text(), name.toUpper());
    if (accepted) {
        QCOMPARE(v.windowTitle(), kCaption + name.toUpper());
        QCOMPARE(rig.ui().PANELBANK->text(), QStringLiteral("350"));
    }
    // Other keys reach the box.
    QTest::keyClicks(w.player1, "ab");
    QCOMPARE(w.player1->text(), QStringLiteral("ab"));
}

void TestWindows::pastedNamesShowAsTyped_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("name"); // as kept; empty: refused
    QTest::newRow("line break") << "Ann\nBob"
                                << "AnnBob";
    // Control characters are removed before the limit is applied, and what is left is kept as
    // typed. Only when nothing is left is the entry refused.
    QTest::newRow("carriage return and tab") << "\tAnn\r\n"
                                             << "Ann";
    QTest::newRow("escape and bell") << "\x1b[1mAnn\a"
                                     << "[1mAnn";
    // The length of 7 is given because fromUtf16 with no size stops at the first NUL and would
    // drop the rest.
    QTest::newRow("NUL, 31 and DEL") << QString::fromUtf16(u"A\u0000B\u001fC\u007fD", 7) << "ABCD";
    QTest::newRow("next line and line separator") << QString::fromUtf16(u"A\u0085B\u2028C") << "ABC";
    QTest::newRow("12 characters once the controls are out") << "abcdefghijkl\n\n"
                                                             << "abcdefghijkl";
    QTest::newRow("nothing but controls") << "\r\n\t\x1b"
                                          << "";
    // Markup and ampersands must come through as literal text, not rendered or turned into
    // shortcuts.
    QTest::newRow("heading markup") << "<h1>BIG</h1>"
                                    << "<h1>BIG</h1>";
    QTest::newRow("picture markup") << "<img src=x>"
                                    << "<img src=x>";
    QTest::newRow("ampersand") << "Tom & Jerry"
                               << "Tom & Jerry";
    QTest::newRow("ampersand first") << "&Bo&&"
                                     << "&Bo&&";
    QTest::newRow("modified mark") << "[*]Ann[*]"
                                   << "[*]Ann[*]";
}

// What the player reads: the main window's caption, the slot button (without a shortcut) and the current
// player's line, each showing the name as typed, less any control character.
void TestWindows::pastedNamesShowAsTyped()
{
    QFETCH(QString, pasted);
    QFETCH(QString, name);
    Rig rig;
    store(rig, fullRecord({"currentplayer=Ann"}));
    Vexo& v = rig.start();
    FrmVexoOptions& w = openOptions(rig);
    const auto shown = [](QObject* o) {
        // Reads the text as accessibility reports it, which is the name as the player is shown it,
        // not as it is stored in the widget.
        return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
    };

    QGuiApplication::clipboard()->setText(pasted);
    // Pasting rather than setText sends the text through the line edit's own input path, as a
    // player's paste would.
    w.player1->paste();
    QTest::keyClick(w.player1, Qt::Key_Return);

    const bool refused = name.isEmpty();
    QCOMPARE(rig.messages.shown.size(), size_t(refused ? 1 : 0));
    if (refused) {
        QCOMPARE(rig.messages.shown[0].text, QStringLiteral("Nothing Entered"));
        // A refused paste leaves the stored name in place, and the checks that follow then look
        // for it.
        name = QStringLiteral("Ann");
    }
    const QString upper = name.toUpper();
    QCOMPARE(rig.store.values.value("player1/currentplayer"), name);
    const auto check = [&](FrmVexoOptions& options) {
        // Reads the platform window's title rather than windowTitle(), so any change Qt makes to
        // "[*]" in the title would show here.
        QCOMPARE(v.windowHandle()->title(), kCaption + upper);
        QCOMPARE(shown(options.machine[1]), upper);
        // An empty mnemonic means no character of the name became the button's keyboard shortcut,
        // though it may hold '&'.
        QVERIFY(QKeySequence::mnemonic(options.machine[1]->text()).isEmpty());
        const QString line = shown(options.lblcurrentplayer);
        QVERIFY(line.startsWith(QStringLiteral("Current Player  ")));
        QCOMPARE(line.mid(16).trimmed(), upper);
    };
    check(w);
    // Read back from the store at the next opening.
    w.btnokplayer->click();
    check(openOptions(rig));
}

void TestWindows::longerStoredNamesShowCut_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown"); // in the caption, as stored; upper-cased elsewhere
    QTest::newRow("twelve") << "Abcdefghijkl"
                            << "Abcdefghijkl";
    // Names longer than 12 are shown cut to 12 characters. The record keeps all of them.
    QTest::newRow("forty") << QString(40, 'x') << QString(12, 'x');
    // A character outside the first plane is one character, never cut in two.
    QTest::newRow("a pair of surrogates at the cut")
        << QString::fromUtf16(u"abcdefghijk😀zz") << QString::fromUtf16(u"abcdefghijk😀");
}

// Only a hand-edited file holds a longer name than can be typed: every caption shows as many characters
// as can be typed, and the record keeps the name as it is until the player renames.
void TestWindows::longerStoredNamesShowCut()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    Rig rig;
    store(rig, fullRecord({"currentplayer=" + stored}));
    Vexo& v = rig.start();
    // The title is already cut at start-up, before any window opens, and keeps the stored case
    // there.
    QCOMPARE(v.windowTitle(), kCaption + shown);

    FrmVexoOptions& w = openOptions(rig);
    const QString upper = shown.toUpper();
    QCOMPARE(w.machine[1]->text(), upper);
    QCOMPARE(w.lblcurrentplayer->text().mid(16).trimmed(), upper);
    QCOMPARE(v.windowTitle(), kCaption + upper);
    w.btnokplayer->click();
    // Saving on O.K. writes the full stored name back, not the cut one shown.
    QCOMPARE(rig.store.values.value("player1/currentplayer"), stored);
}

void TestWindows::namesRoundTripThroughTheSettingsFile_data()
{
    QTest::addColumn<QString>("name");
    // Characters that mean something in INI files or to QSettings values; each must come back
    // exactly as typed.
    QTest::newRow("ini punctuation") << "a;b=c[d]#e";
    QTest::newRow("quotes and comma") << "\"x\", 'y'";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Zoë 漢字 ∑");
    QTest::newRow("variant-like") << "@Variant(x)";
    QTest::newRow("backslashes") << "\\n\\\\ %20";
}

void TestWindows::namesRoundTripThroughTheSettingsFile()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    // A real file in a temporary folder. The directory and the file inside it go away when the
    // test ends.
    const QString file = dir.filePath("zivirudu.ini");
    Rig fakes;
    {
        IniSettingsStore ini(file);
        Ports ports{fakes.sound,   ini,           fakes.display, fakes.link,
                    fakes.sleeper, fakes.yielder, fakes.rng,     fakes.messages};
        fakes.build(ports);
        fakes.app->start();
        FrmVexoOptions& w = openOptions(fakes);
        w.player1->setText(name);
        // Key_Enter is the keypad key, which must submit the name just as Return does.
        QTest::keyClick(w.player1, Qt::Key_Enter);
        w.btnokplayer->click();
        QVERIFY(fakes.messages.shown.empty());
    }
    IniSettingsStore ini(file);
    Ports ports{fakes.sound,   ini,           fakes.display, fakes.link,
                fakes.sleeper, fakes.yielder, fakes.rng,     fakes.messages};
    // A second build from the same fakes and a new store on the same file: the name must come back
    // from disk.
    fakes.build(ports);
    fakes.app->start();
    QCOMPARE(fakes.machine().record().currentplayer, name);
    FrmVexoOptions& w = openOptions(fakes);
    QCOMPARE(w.machine[1]->text(), name.toUpper());
}

void TestWindows::deleteDetails_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestWindows::deleteDetails()
{
    QFETCH(bool, yes);
    Rig rig;
    store(rig, fullRecord({"currentplayer=Ann", "bank=300", "games=5", "wager=200", "total=100",
                           "amountinvested=5000", "howmanyspins=2", "machinepay=2", "winroll=1",
                           "reelspeed=8", "soundonoff=-1"}));
    rig.store.values.insert("notice/autoplay", "-1");
    Vexo& v = rig.start();
    FrmVexoOptions& w = openOptions(rig);
    const int syncs = rig.store.syncs;
    // The fake message box answers the delete question with Yes or No as the row asks.
    rig.messages.answer = yes ? Answer::yes : Answer::no;

    w.Btndeletedetails->click();

    QCOMPARE(rig.messages.shown.size(), size_t(1));
    QCOMPARE(rig.messages.shown[0].text,
             QStringLiteral("Are you sure you want to Delete Current Player's Details ?"));
    // The question box has a different style value from the plain notices elsewhere in these
    // tests.
    QCOMPARE(rig.messages.shown[0].style, 276);
    QCOMPARE(rig.messages.shown[0].title, QStringLiteral("Vavur_vexo"));
    QVERIFY(w.closed());
    QVERIFY(!w.isVisible());
    QVERIFY(v.isEnabled());
    const PlayerRecord& r = rig.machine().record();
    const QList<int> money = {r.bank,           r.games,        r.wager,     r.total,
                              r.amountinvested, r.howmanyspins, r.machinepay};
    // Yes zeroes the money figures and resets the payout to 4. No keeps everything. Either way the
    // window closes.
    QCOMPARE(money, (yes ? QList<int>{0, 0, 0, 0, 0, 0, 4} : QList<int>{300, 5, 200, 100, 5000, 2, 2}));
    // The name and the other options stay either way.
    QCOMPARE(r.currentplayer, QStringLiteral("Ann"));
    QCOMPARE((QList<int>{r.winroll, r.reelspeed, r.soundonoff}), (QList<int>{1, 8, -1}));
    QCOMPARE(rig.store.values.value("player1/bank"), yes ? QStringLiteral("0") : QStringLiteral("300"));
    QCOMPARE(rig.store.values.value("player1/machinepay"), yes ? QStringLiteral("4") : QStringLiteral("2"));
    QCOMPARE(rig.store.values.value("notice/autoplay"), QStringLiteral("-1"));
    // The delete syncs once whatever the answer, and Yes adds one sync for the cleared record.
    QCOMPARE(rig.store.syncs, syncs + (yes ? 2 : 1));
    if (yes) {
        QCOMPARE(rig.ui().PANELBANK->text(), QString());
        QCOMPARE(rig.ui().Lblcredit->text(), QString());
        // After a delete the return label holds its caption but no figure, since nothing has been
        // wagered.
        QCOMPARE(statistics(w), (QStringList{p("Current Player", 17) + "ANN", p("Games Played", 24) + "0",
                                             p("Total Wagered", 24) + "0", p("Total Won", 28) + "0",
                                             p("Winning/Losing", 25) + "0", p("Returned To Player     %", 25),
                                             p("Total Invested", 27) + "0", p("Freespins Won", 18) + "0"}));
    } else {
        QCOMPARE(rig.ui().PANELBANK->text(), QStringLiteral("300"));
    }
}

// The player asks to end the game while the delete question is open, then answers Yes: the machine
// no longer clears the player, and the window says so rather than showing the details cleared.
void TestWindows::refusedDeleteIsNotReportedAsDone()
{
    Rig rig;
    store(rig, fullRecord({"currentplayer=Ann", "bank=300", "games=5", "wager=200", "total=100"}));
    Vexo& v = rig.start();
    FrmVexoOptions& w = openOptions(rig);
    const QStringList shown = statistics(w);
    rig.messages.answer = Answer::yes;
    // Closing the main window from inside the question means the Yes arrives while the game is
    // closing.
    rig.messages.whileShown = [&] { v.close(); };

    player::click(w.Btndeletedetails);

    // The second message is the notice that the delete did not happen, shown after the question.
    QCOMPARE(rig.messages.shown.size(), size_t(2));
    QCOMPARE(
        rig.messages.shown[1].text,
        QStringLiteral("This player's details were not deleted: they cannot be cleared while the game is "
                       "busy or closing.\rNothing has changed."));
    QCOMPARE(rig.messages.shown[1].style, 64);
    QVERIFY(w.closed());
    // The labels keep the figures they showed before the question.
    QCOMPARE(statistics(w), shown);
    QCOMPARE(rig.ui().PANELBANK->text(), QStringLiteral("300"));
    const PlayerRecord& r = rig.machine().record();
    QCOMPARE((QList<int>{r.bank, r.games, r.wager, r.total}), (QList<int>{300, 5, 200, 100}));
    // The exit asked for meanwhile has run, and kept the player as he was.
    QVERIFY(rig.exitDone());
    // The exit saved the record as it was, so the stored figures are untouched by the Yes.
    QCOMPARE(rig.store.values.value("player1/bank"), QStringLiteral("300"));
    QCOMPARE(rig.store.values.value("player1/games"), QStringLiteral("5"));
}

void TestWindows::closing_data()
{
    QTest::addColumn<bool>("byOk");
    QTest::addColumn<int>("saves");
    // O.K. syncs twice and the close box once; the counts are taken after the slot switch.
    QTest::newRow("O.K.") << true << 2;
    QTest::newRow("close box") << false << 1;
}

void TestWindows::closing()
{
    QFETCH(bool, byOk);
    QFETCH(int, saves);
    Rig rig;
    store(rig, fullRecord({"currentplayer=Ann"}));
    // A stored speed of 0 matches no button. Closing must replace it with 1, in the record and in
    // the store.
    store(rig, fullRecord({"currentplayer=Bob", "reelspeed=0"}), "2");
    Vexo& v = rig.start();
    FrmVexoOptions& w = openOptions(rig);
    w.machine[2]->click();
    QCOMPARE(rig.machine().record().reelspeed, qint16(0));
    // State that closing must clear: two highlight boxes shown, the gamble button enabled and a
    // name half typed.
    rig.ui().flasher[4]->show();
    rig.ui().flasher[12]->show();
    rig.ui().doublebutton->setEnabled(true);
    w.player1->setText("half typed");
    const int syncs = rig.store.syncs;

    if (byOk)
        w.btnokplayer->click();
    else
        w.close();

    QVERIFY(w.closed());
    QVERIFY(!w.isVisible());
    QVERIFY(v.isEnabled());
    QVERIFY(v.isVisible());
    QVERIFY(!anyHighlightBoxShown(rig));
    QVERIFY(!rig.ui().doublebutton->isEnabled());
    QVERIFY(w.player1->text().isEmpty());
    QCOMPARE(rig.machine().record().reelspeed, qint16(1));
    QCOMPARE(rig.store.values.value("player2/reelspeed"), QStringLiteral("1"));
    QCOMPARE(rig.store.syncs, syncs + saves);
}

// A slot whose record holds no speed shows none chosen; closed and opened again before any spin, the
// options show speed 1, the speed the reels turn at.
void TestWindows::aSlotWithNoSpeedShowsSpeed1WhenReopened_data()
{
    QTest::addColumn<bool>("byOk");
    QTest::newRow("O.K.") << true;
    QTest::newRow("close box") << false;
}

void TestWindows::aSlotWithNoSpeedShowsSpeed1WhenReopened()
{
    QFETCH(bool, byOk);
    Rig rig;
    store(rig, fullRecord({"currentplayer=Ann"}));
    store(rig, fullRecord({"currentplayer=Bob", "reelspeed=0"}), "2");
    rig.start();
    player::click(rig.ui().btnoptions);
    FrmVexoOptions* w = options(rig);
    QVERIFY(w && w->isVisible());
    player::click(w->machine[2]);
    // -1 here: no speed button is checked, and the speed label is empty.
    QCOMPARE(checkedIndex(w->setspeed, 0), -1);
    QCOMPARE(w->speedlab->text(), QString());

    if (byOk)
        player::click(w->btnokplayer);
    else
        w->close();
    QVERIFY(!w->isVisible());
    player::click(rig.ui().btnoptions);

    FrmVexoOptions* again = options(rig);
    // Reopening makes a new window, not the closed one, and it must show slot 2 with the speed of
    // 1 that closing wrote.
    QVERIFY(again && again != w && again->isVisible());
    QCOMPARE(checkedIndex(again->machine, 1), 2);
    QCOMPARE(checkedIndex(again->setspeed, 0), 0);
    QCOMPARE(again->speedlab->text(), QStringLiteral("Current Speed =   1"));
}

void TestWindows::optionButtons_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("captions"); // speedlab, or the two count-up captions

    // Button index to stored value: payout 0, 1, 2 give 4, 3, 2, and speed 0 to 4 gives 1, 2, 4,
    // 8, 10 with a label of the index plus one.
    const int pays[] = {4, 3, 2};
    for (int i = 0; i <= 2; ++i)
        QTest::addRow("Amtpayout(%d)", i) << "Amtpayout" << i << pays[i] << QString();
    const int speeds[] = {1, 2, 4, 8, 10};
    for (int i = 0; i <= 4; ++i)
        QTest::addRow("setspeed(%d)", i)
            << "setspeed" << i << speeds[i] << QStringLiteral("Current Speed =   %1").arg(i + 1);
    // Sound button 1 stores -1 (on) and button 2 stores 0 (off).
    QTest::newRow("sounds(1)") << "sounds" << 1 << -1 << QString();
    QTest::newRow("sounds(2)") << "sounds" << 2 << 0 << QString();
    QTest::newRow("wincounter(1)") << "wincounter" << 1 << 1 << " ON|";
    QTest::newRow("wincounter(2)") << "wincounter" << 2 << 0 << "| OFF";
}

void TestWindows::optionButtons()
{
    QFETCH(QString, group);
    QFETCH(int, index);
    QFETCH(int, value);
    QFETCH(QString, captions);
    // The test runs once with sound on and once with sound off. Each run gets its own Rig.
    for (const char* start : {"soundonoff=-1", "soundonoff=0"}) {
        // From both ends: the other values first, then the button; a second click changes nothing.
        Rig rig;
        // Count-up starts opposite to the value under test, so the first click on a count-up
        // button changes it.
        store(rig, fullRecord({start, QStringLiteral("winroll=%1").arg(value == 1 ? 0 : 1), "reelspeed=10",
                               "machinepay=2"}));
        rig.start();
        FrmVexoOptions& w = openOptions(rig);
        const int syncs = rig.store.syncs;
        rig.sound.played.clear();
        // Two clicks on the same button must leave the same value and caption, so the second click
        // changes nothing.
        for (int click = 0; click < 2; ++click) {
            const PlayerRecord& r = rig.machine().record();
            QString shown;
            if (group == "Amtpayout") {
                w.Amtpayout[index]->click();
                QCOMPARE(r.machinepay, qint16(value));
            } else if (group == "setspeed") {
                w.setspeed[index]->click();
                QCOMPARE(r.reelspeed, qint16(value));
                shown = w.speedlab->text();
            } else if (group == "sounds") {
                w.sounds[index]->click();
                QCOMPARE(r.soundonoff, qint16(value));
            } else {
                w.wincounter[index]->click();
                QCOMPARE(r.winroll, qint16(value));
                shown = w.wincounter[1]->text() + "|" + w.wincounter[2]->text();
            }
            QCOMPARE(shown, captions);
        }
        // Option clicks neither play a sound nor sync the store.
        QVERIFY(rig.sound.played.empty());
        QCOMPARE(rig.store.syncs, syncs); // the next record save takes the value
    }
}

void TestWindows::largeScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("already");
    // Only a screen that is already 800 by 600 gets the notice. Every other size, smaller or
    // larger, is changed to 800 by 600.
    QTest::newRow("800 x 600") << QSize(800, 600) << true;
    QTest::newRow("800 x 480") << QSize(800, 480) << false;
    QTest::newRow("1024 x 600") << QSize(1024, 600) << false;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << false;
}

void TestWindows::largeScreen()
{
    QFETCH(QSize, screen);
    QFETCH(bool, already);
    Rig rig;
    rig.display.size = screen;
    Vexo& v = rig.start();
    // Forgets any display change made at start-up, so only the button's change is counted.
    rig.display.changes.clear();
    // The window is moved off the corner so the check can tell whether the button moved it back to
    // the top left.
    v.move(40, 30);
    FrmVexoOptions& w = openOptions(rig);
    const int syncs = rig.store.syncs;

    w.cmdlargescreen->click();

    if (already) {
        QCOMPARE(rig.messages.shown.size(), size_t(1));
        QCOMPARE(rig.messages.shown[0].text, QStringLiteral("Already 800 X 600 resolution !!\r"));
        QCOMPARE(rig.messages.shown[0].style, 64);
        QCOMPARE(rig.messages.shown[0].title, QStringLiteral("Vavur_vexo"));
        QVERIFY(rig.display.changes.empty());
        QCOMPARE(v.pos(), QPoint(40, 30));
    } else {
        QVERIFY(rig.messages.shown.empty());
        QCOMPARE(rig.display.changes, std::vector<QSize>{QSize(800, 600)});
        QCOMPARE(v.pos(), QPoint(0, 0));
    }
    QVERIFY(w.closed());
    QVERIFY(v.isEnabled());
    // The screen button syncs once and closes the options window, whether it changed the screen or
    // only gave the notice.
    QCOMPARE(rig.store.syncs, syncs + 1);
}

void TestWindows::originalScreen()
{
    Rig rig;
    Vexo& v = rig.start();
    v.move(40, 30);
    FrmVexoOptions& w = openOptions(rig);
    const int syncs = rig.store.syncs;

    w.cmdorigonal->click();

    // cmdorigonal restores the display once, changes no size, moves the main window to the top
    // left, closes the window and syncs once.
    QCOMPARE(rig.display.restores, 1);
    QVERIFY(rig.display.changes.empty());
    QVERIFY(rig.messages.shown.empty());
    QCOMPARE(v.pos(), QPoint(0, 0));
    QVERIFY(w.closed());
    QVERIFY(v.isEnabled());
    QCOMPARE(rig.store.syncs, syncs + 1);
}

void TestWindows::aboutWindow()
{
    Rig rig;
    Vexo& v = rig.start();
    // Opens the window twice: the first time the link succeeds, the second it fails, and each time
    // the window must come back the same.
    for (int opening = 1; opening <= 2; ++opening) {
        rig.ui().about->click();
        AboutVexo* a = rig.app->windowOpeners().aboutWindow();
        QVERIFY(a->isVisible());
        QCOMPARE(a->windowTitle(), QStringLiteral("About vavur_vexo"));
        QCOMPARE(a->frameGeometry().height(), 123); // 1845 twips with its frame, as the opener sets it
        QCOMPARE(a->width(), 382);
        QCOMPARE(a->pos(), QPoint(0, 0));
        QCOMPARE(a->focusWidget(), a->cmdok);
        // Everything the opener leaves in view fits above the cut.
        QVERIFY(a->cmdtarvik->geometry().bottom() < a->height());
        QVERIFY(a->Label2->geometry().bottom() < a->height());

        rig.link.succeeds = opening == 1;
        a->cmdtarvik->click();
        QCOMPARE(rig.link.opened.back(), kMakerSite);
        if (opening == 1) {
            QVERIFY(rig.messages.shown.empty());
        } else {
            QCOMPARE(rig.messages.shown.size(), size_t(1));
            // A failed link shows a notice naming the site, with its own title and style. The
            // about window stays open and the main window stays disabled.
            QCOMPARE(rig.messages.shown[0].text, "error Opening Link to " + kMakerSite + "\r\n\r\n2");
            QCOMPARE(rig.messages.shown[0].style, 0);
            QCOMPARE(rig.messages.shown[0].title, QStringLiteral("ExecuteLink"));
        }
        QVERIFY(a->isVisible());
        QVERIFY(!v.isEnabled());
        a->cmdok->click();
        QVERIFY(v.isEnabled());
    }
}

void TestWindows::aboutWindowCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "close";
}

void TestWindows::aboutWindowCloses()
{
    QFETCH(QString, how);
    Rig rig;
    Vexo& v = rig.start();
    rig.ui().menupic->show();
    rig.ui().about->click();
    AboutVexo* a = rig.app->windowOpeners().aboutWindow();

    // Four ways out: the OK button, Return, Escape and the window's close box. Each must close the
    // window, enable the main window and open no link.
    if (how == "ok")
        a->cmdok->click();
    else if (how == "enter")
        QTest::keyClick(a, Qt::Key_Return);
    else if (how == "escape")
        QTest::keyClick(a, Qt::Key_Escape);
    else
        a->close();

    QVERIFY(!a->isVisible());
    QVERIFY(v.isEnabled());
    // The menu picture, shown before opening, is hidden once the window is gone.
    QVERIFY(rig.ui().menupic->isHidden());
    QVERIFY(rig.link.opened.empty());
}

void TestWindows::paytableWindow_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("CLOSE") << true;
    QTest::newRow("close box") << false;
}

void TestWindows::paytableWindow()
{
    QFETCH(bool, byButton);
    Rig rig;
    Vexo& v = rig.start();
    rig.ui().pannomoney->show();
    rig.ui().mnuviewpaytable->click();
    VexoPays* pays = rig.app->windowOpeners().pays();
    QVERIFY(pays->isVisible());
    QCOMPARE(pays->windowTitle(), QStringLiteral("VEXO PAYTABLE"));
    QCOMPARE(pays->size(), QSize(498, 375));
    QCOMPARE(pays->focusWidget(), pays->btnunloadpays);
    QCOMPARE(pays->btnunloadpays->text(), QStringLiteral("CLOSE"));

    // The CLOSE button and the close box must both hide the pay table and leave the no-credit
    // panel hidden.
    if (byButton)
        pays->btnunloadpays->click();
    else
        pays->close();

    QVERIFY(!pays->isVisible());
    QVERIFY(v.isEnabled());
    QVERIFY(rig.ui().pannomoney->isHidden());
}

// The moc output is included here because TestWindows declares Q_OBJECT in this source file and
// not in a header.
QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
