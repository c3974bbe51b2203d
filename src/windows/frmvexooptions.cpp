/*
 * Builds the options window for the current slot machine record: six slot buttons, a player name
 * box, statistics labels, groups for win counter, sound, reel speed and payout, and two
 * screen-size commands. Every control's signal runs its handler through the event entry, and each
 * handler writes its choice into the Machine at once. Handlers that show a message or yield to the
 * host hold a BusyScope and check m_closed afterwards, since a close can arrive meanwhile.
 * closeEvent runs Form_QueryUnload only once, which saves the record and hands the main window
 * back.
 */
#include "frmvexooptions.h"

#include "common/displaymodeswitch.h"
#include "common/machine.h"
#include "common/playername.h"
#include "common/playerrecord.h"
#include "common/reelanimation.h"
#include "common/statistics.h"
#include "common/vocabulary.h"
#include "game/evententry.h"
#include "game/windowhost.h"
#include "widgets/commandbutton.h"
#include "widgets/look.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace vexo {
namespace {

// Shown when clearPlayer refuses after the delete question was answered yes.
const QString kNotDeleted = QStringLiteral("This player's details were not deleted: they cannot be cleared "
                                           "while the game is busy or closing.\rNothing has changed.");

// The caption of a slot button: '&' would mark a shortcut there.
QString slotCaption(const QString& name)
{
    // Each '&' of what slotName returns is doubled: "A&B" becomes "A&&B", which the button shows
    // as "A&B".
    return slotName(name).replace('&', QStringLiteral("&&"));
}

// Index of the first entry equal to value, or -1 when none is; showPayout and showSpeed clear
// their group on -1.
template <std::size_t N> int indexOf(const std::array<qint16, N>& values, qint16 value)
{
    for (std::size_t i = 0; i < N; ++i)
        if (values[i] == value)
            return static_cast<int>(i);
    return -1;
}

// A value that no button of a group writes is shown by no button at all.
void clearChoice(QButtonGroup* group)
{
    // An exclusive group keeps one button checked, so exclusivity is lifted while all are
    // unchecked and then restored.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

QGroupBox* frame(QWidget* parent, const QRect& place, const QString& title, bool blueTitle)
{
    auto* f = new QGroupBox(title, parent);
    f->setGeometry(place);
    f->setFont(look::font(look::kSerif, 11.25, true));
    if (blueTitle)
        look::setTextColour(f, look::kBlue);
    return f;
}

// Radio button in black text, registered in group under id; buildControls passes the same index it
// stores the button at.
QRadioButton* option(QWidget* parent, QButtonGroup* group, int id, const QRect& place, const QString& caption,
                     const QFont& font)
{
    auto* b = new QRadioButton(caption, parent);
    b->setGeometry(place);
    b->setFont(font);
    look::setTextColour(b, Qt::black);
    group->addButton(b, id);
    return b;
}

// Command buttons take focus from Tab as well as from a click.
CommandButton* command(QWidget* parent, const QRect& place, const QString& caption, const QFont& font)
{
    auto* b = new CommandButton(parent);
    b->setGeometry(place);
    b->setText(caption);
    b->setFont(font);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

// Boxed white label with dark blue text, one per statistics line.
QLabel* statLabel(QWidget* parent, const QRect& place)
{
    auto* l = new QLabel(parent);
    l->setGeometry(place);
    l->setFont(look::font(look::kComic, 8.25, false));
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setTextFormat(Qt::PlainText); // a name is shown as typed, never as markup
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, look::kDarkBlue);
    l->setPalette(p);
    return l;
}

} // namespace

// Marks a handler that can let other events run (a yield, a message box) while it is on the stack.
class FrmVexoOptions::BusyScope {
public:
    // Raises m_busy for the scope's life; nested handlers stack, and the destructor lowers it
    // again even on an early return.
    explicit BusyScope(FrmVexoOptions& w) : m_w(w) { ++m_w.m_busy; }
    ~BusyScope() { --m_w.m_busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    FrmVexoOptions& m_w;
};

// Fixed size and place in twips; the controls are built before their signals are connected.
FrmVexoOptions::FrmVexoOptions(WindowHost& host, EventEntry& entry, Machine& machine, SettingsStore& store,
                               DisplayMode& display)
    : QWidget(nullptr, look::kSecondaryFlags), m_host(host), m_entry(entry), m_machine(machine),
      m_store(store), m_display(display)
{
    setWindowTitle(QStringLiteral("Vexo Options"));
    setWindowIcon(look::programIcon());
    setFixedSize(twips(8580), twips(4890));
    move(twips(930), twips(1305));
    buildControls();
    connectControls();
}

void FrmVexoOptions::buildControls()
{
    // Every control but the screen-size frame lives in Framemain.
    Framemain = frame(this, look::place(0, 120, 8595, 4815), QStringLiteral("Vexo Options"), false);
    QWidget* f = Framemain;
    const QFont times = look::font(look::kSerif, 9.75, true);
    const QFont comicLarge = look::font(look::kComic, 14.25, true);

    // The name box sits in the gap of the label's caption.
    lblplayername = new QLabel(QStringLiteral("Input Player Name") + QString(34, QLatin1Char(' ')) +
                                   QStringLiteral("Then Enter"),
                               f);
    lblplayername->setGeometry(look::place(240, 360, 4200, 255));
    lblplayername->setFont(times);
    look::setTextColour(lblplayername, look::kBlue);
    // A little right of its design place, so that it does not cover the end of "Name".
    player1 = new QLineEdit(f);
    player1->setGeometry(look::place(2000, 240, 1425, 375));
    // Key presses in the name box reach eventFilter first, which turns Enter into
    // player1_KeyPress.
    player1->installEventFilter(this);

    lblcurrentplayer = statLabel(f, look::place(100, 720, 3375, 300));
    look::setTextColour(lblcurrentplayer, look::kRed);

    m_machineGroup = new QButtonGroup(this);
    const QFont sans = look::font(look::kSans, 9.75, false);
    // Slot buttons 1 to 6 stand 360 units apart from 1200 down; they take focus only on a click,
    // so Tab passes them by, and Form_Load gives them their captions.
    for (int k = 1; k <= 6; ++k) {
        machine[k] = option(f, m_machineGroup, k, look::place(100, 1200 + 360 * (k - 1), 1500, 300),
                            QStringLiteral(" "), sans);
        machine[k]->setFocusPolicy(Qt::ClickFocus);
    }

    lblgames = statLabel(f, look::place(2000, 1200, 2505, 300));
    lblwager = statLabel(f, look::place(2000, 1560, 2500, 300));
    lbltotalwon = statLabel(f, look::place(2000, 1920, 2500, 300));
    lblwinlose = statLabel(f, look::place(2000, 2280, 2500, 300));
    lblreturned = statLabel(f, look::place(2000, 2640, 2500, 300));
    lblinvested = statLabel(f, look::place(2000, 3000, 2500, 300));
    lblfreespins = statLabel(f, look::place(2010, 3360, 2500, 300));

    Btndeletedetails =
        command(f, look::place(195, 3750, 4335, 430), QStringLiteral("Delete Current Player"), comicLarge);
    btnokplayer = command(f, look::place(180, 4280, 4335, 430), QStringLiteral("O.K. Close and save changes"),
                          comicLarge);

    Framecounter = frame(f, look::place(4710, 330, 1600, 930), QStringLiteral("Win Counter"), true);
    m_counterGroup = new QButtonGroup(this);
    // Both win counter buttons start without captions: wincounter_Click gives the chosen one its
    // caption and blanks the other.
    wincounter[1] =
        option(Framecounter, m_counterGroup, 1, look::place(105, 285, 1200, 250), QString(), times);
    wincounter[2] =
        option(Framecounter, m_counterGroup, 2, look::place(105, 600, 1200, 250), QString(), times);

    soundonof = frame(f, look::place(4710, 1380, 1600, 1020), QStringLiteral("toggle sound"), false);
    m_soundGroup = new QButtonGroup(this);
    sounds[1] =
        option(soundonof, m_soundGroup, 1, look::place(105, 375, 1200, 300), QStringLiteral(" ON"), times);
    sounds[2] =
        option(soundonof, m_soundGroup, 2, look::place(120, 630, 1300, 300), QStringLiteral(" OFF"), times);

    Framespeed = frame(f, look::place(4710, 2350, 3690, 1335), QStringLiteral("Reel Speed"), true);
    m_speedGroup = new QButtonGroup(this);
    const QFont small = look::font(look::kSans, 8.25, false);
    // Speed buttons 0 to 4 are captioned 1 to 5, 600 units apart.
    for (int i = 0; i <= 4; ++i)
        setspeed[i] = option(Framespeed, m_speedGroup, i, look::place(120 + 600 * i, 360, 375, 300),
                             QString::number(i + 1), small);
    fastslow =
        new QLabel(QStringLiteral("<<<Faster") + QString(23, QLatin1Char(' ')) + QStringLiteral("Slower>>>"),
                   Framespeed);
    fastslow->setGeometry(look::place(120, 720, 2895, 255));
    fastslow->setFont(times);
    look::setTextColour(fastslow, look::kDarkBlue);
    speedlab = new QLabel(Framespeed);
    speedlab->setGeometry(look::place(135, 960, 2535, 270));
    speedlab->setFont(times);
    look::setTextColour(speedlab, look::kBlue);

    payout = frame(f, look::place(4740, 3700, 3660, 735), QStringLiteral("Payout %"), false);
    m_payoutGroup = new QButtonGroup(this);
    // Smaller than the other captions, and the last one nudged right into the frame's spare
    // room: the three captions show whole.
    const QFont pays = look::font(look::kSerif, 8.25, true);
    Amtpayout[0] =
        option(payout, m_payoutGroup, 0, look::place(120, 360, 1000, 300), QStringLiteral("Realistic"), pays);
    Amtpayout[1] =
        option(payout, m_payoutGroup, 1, look::place(1200, 360, 735, 300), QStringLiteral("Loose"), pays);
    Amtpayout[2] = option(payout, m_payoutGroup, 2, look::place(1965, 360, 1665, 300),
                          QStringLiteral("Dream Machine !!"), pays);

    // The screen-size frame belongs to the window and lies over the upper right of the main frame.
    Frame1 = frame(this, look::place(6400, 455, 1980, 2070), QStringLiteral("Screen Size"), true);
    cmdorigonal =
        command(Frame1, look::place(50, 300, 1900, 300), QStringLiteral("Origonal Screen Size"), times);
    cmdlargescreen =
        command(Frame1, look::place(50, 800, 1900, 300), QStringLiteral("Large Size 800X600"), times);
    // Read-only note without frame or scroll bars, red text on yellow.
    Text1 = new QPlainTextEdit(
        QStringLiteral("Note :- Some machines \r\nmay not support this \r\noption.\r\n"), Frame1);
    Text1->setGeometry(look::place(100, 1200, 1750, 705));
    Text1->setReadOnly(true);
    Text1->setFrameStyle(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setFont(look::font(look::kSans, 8.25, false));
    QPalette note = Text1->palette();
    note.setColor(QPalette::Base, QColor(255, 255, 0));
    note.setColor(QPalette::Text, look::kRed);
    Text1->setPalette(note);
    Text1->document()->setDocumentMargin(1);
}

void FrmVexoOptions::connectControls()
{
    // on connects a signal to a lambda that passes slot to the event entry, so every handler below
    // runs through m_entry.handle, not straight from the signal.
    const auto on = [this](auto* sender, auto signal, auto slot) {
        connect(sender, signal, this, [this, slot] { m_entry.handle(slot); });
    };
    // Each lambda captures its index by value, so each button calls its handler with its own
    // number.
    for (int k = 1; k <= 6; ++k)
        on(machine[k], &QRadioButton::clicked, [this, k] { slotClicked(k); });
    for (int k = 1; k <= 2; ++k) {
        on(wincounter[k], &QRadioButton::clicked, [this, k] { wincounter_Click(k); });
        on(sounds[k], &QRadioButton::clicked, [this, k] { sounds_Click(k); });
    }
    for (int i = 0; i <= 4; ++i)
        on(setspeed[i], &QRadioButton::clicked, [this, i] { setspeed_Click(i); });
    for (int i = 0; i <= 2; ++i)
        on(Amtpayout[i], &QRadioButton::clicked, [this, i] { Amtpayout_Click(i); });
    on(Btndeletedetails, &CommandButton::clicked, [this] { Btndeletedetails_Click(); });
    on(btnokplayer, &CommandButton::clicked, [this] { btnokplayer_Click(); });
    on(cmdlargescreen, &CommandButton::clicked, [this] { cmdlargescreen_Click(); });
    on(cmdorigonal, &CommandButton::clicked, [this] { cmdorigonal_Click(); });
}

int FrmVexoOptions::slotNumber() const
{
    // Maps the slot texts "1" to "6" onto 1 to 6; any other text, such as "7" or "01", gives 0,
    // which callers take as no slot button.
    const QString& slot = m_machine.currentslot();
    for (int n = 1; n <= 6; ++n)
        if (slot == QString::number(n))
            return n;
    return 0;
}

void FrmVexoOptions::recordSave()
{
    m_machine.save();
}

void FrmVexoOptions::Form_Load()
{
    // The record is saved before the captions are read, so the captions read from the store
    // include the record in play.
    const BusyScope busy(*this);
    show();
    recordSave();
    for (int i = 1; i <= 6; ++i)
        machine[i]->setText(slotCaption(recordName(m_store, QString::number(i))));

    // Reselects the current slot through machine_Click, which refreshes the controls and yields; a
    // close during that yield sets m_closed, and the remaining fills are skipped.
    if (const int n = slotNumber(); n != 0) {
        machine[n]->setChecked(true);
        machine_Click(n);
    }
    if (m_closed)
        return;
    showWinCounter();
    showSpeed();
    showPayout();
    showSound();
    // The opening column differs while the record has played no game.
    showStatistics(m_machine.record().games == 0 ? StatsColumn::openingNoGames : StatsColumn::opening);
}

void FrmVexoOptions::showStatistics(StatsColumn column)
{
    // Captions come back one per label, in the order of labels; an entry that holds nothing leaves
    // its label's text as it was.
    const auto captions = statisticsCaptions(m_machine.record(), column);
    const std::array<QLabel*, kStatLabels> labels = {lblcurrentplayer, lblgames,    lblwager,
                                                     lbltotalwon,      lblwinlose,  lblreturned,
                                                     lblinvested,      lblfreespins};
    for (int k = 0; k < kStatLabels; ++k)
        if (captions[k])
            labels[k]->setText(*captions[k]);
}

void FrmVexoOptions::showWinCounter()
{
    // winroll 1 checks ON; any other value checks OFF, and wincounter_Click then writes 0 back: a
    // record holding 3 ends up holding 0.
    const int k = m_machine.record().winroll == 1 ? 1 : 2;
    wincounter[k]->setText(k == 1 ? QStringLiteral(" ON ") : QStringLiteral(" OFF"));
    wincounter[k]->setChecked(true);
    wincounter_Click(k);
}

void FrmVexoOptions::showPayout()
{
    // A machinepay not among kPayoutLevels checks no button and leaves the record unchanged.
    const int i = indexOf(kPayoutLevels, m_machine.record().machinepay);
    if (i < 0) {
        clearChoice(m_payoutGroup);
        return;
    }
    Amtpayout[i]->setChecked(true);
    Amtpayout_Click(i);
}

void FrmVexoOptions::showSpeed()
{
    // Likewise for reelspeed, which also blanks the speed label; a known speed is written back
    // through setspeed_Click.
    const int i = indexOf(kReelSpeeds, m_machine.record().reelspeed);
    if (i < 0) {
        clearChoice(m_speedGroup);
        speedlab->clear();
        return;
    }
    setspeed[i]->setChecked(true);
    setspeed_Click(i);
}

void FrmVexoOptions::showSound()
{
    const qint16 sound = m_machine.record().soundonoff;
    // A value other than kTrue or kFalse checks neither button and stays as stored.
    if (sound != kTrue && sound != kFalse) {
        clearChoice(m_soundGroup);
        return;
    }
    const int k = sound == kTrue ? 1 : 2;
    sounds[k]->setChecked(true);
    sounds_Click(k);
}

bool FrmVexoOptions::machine_Click(int Index)
{
    // Indexes outside 1 to 6 do nothing; a slot the machine refuses to switch to returns false,
    // and slotClicked puts the check back.
    if (Index < 1 || Index > 6)
        return false;
    const BusyScope busy(*this);
    if (!m_machine.switchSlot(QString::number(Index)))
        return false;

    player1->setFocus();
    m_host.yield();

    // Whatever slot is current by now is the one shown.
    const PlayerRecord& rec = m_machine.record();
    lblcurrentplayer->setText(currentPlayerCaption(rec.currentplayer, 17));
    m_host.showPlayer();
    // Only the current slot's button takes the new caption; with no current slot none does.
    if (const int n = slotNumber(); n != 0)
        machine[n]->setText(slotCaption(rec.currentplayer));
    // The statistics column for a slot switch depends on whether the record has played any game.
    showStatistics(rec.games == 0 ? StatsColumn::switchNoGames : StatsColumn::slotSwitch);
    showWinCounter();
    showPayout();
    showSpeed();
    // The sound buttons show the slot's own setting, not the one of the slot left.
    showSound();
    return true;
}

void FrmVexoOptions::slotClicked(int Index)
{
    const int current = slotNumber();
    // The slot in play is not read back: its changes since the last save stay.
    if (Index == current)
        return;
    // A slot whose record the store did not take is not left: that player's credit would be lost.
    if (!machine_Click(Index) && current != 0)
        machine[current]->setChecked(true);
}

void FrmVexoOptions::player1_KeyPress(int& KeyAscii)
{
    // Only Enter, passed as 13 by eventFilter, is handled; clearing KeyAscii tells eventFilter to
    // consume the key, and it is cleared before any refusal.
    if (KeyAscii != 13)
        return;
    KeyAscii = 0;
    const BusyScope busy(*this);
    // Control characters are removed before nameRefusal judges the name; a refusal that is not
    // empty is shown and the name is dropped.
    const QString name = withoutControls(player1->text());
    if (const QString refusal = nameRefusal(name); !refusal.isEmpty()) {
        refuseName(refusal);
        return;
    }
    // An accepted name renames the record, updates the label, the host's display and the slot
    // caption, then is saved at once.
    m_machine.rename(name);
    player1->clear();
    lblcurrentplayer->setText(currentPlayerCaption(name, 16));
    m_host.showPlayer();
    if (const int n = slotNumber(); n != 0)
        machine[n]->setText(slotCaption(name));
    recordSave();
}

void FrmVexoOptions::refuseName(const QString& message)
{
    m_host.message(message, MessageStyle::information, kMessageTitle);
    player1->clear();
    // The label goes back to the record's current name, since the refused one was never stored.
    lblcurrentplayer->setText(currentPlayerCaption(m_machine.record().currentplayer, 16));
}

void FrmVexoOptions::Btndeletedetails_Click()
{
    const BusyScope busy(*this);
    const Answer answer =
        m_host.message(QStringLiteral("Are you sure you want to Delete Current Player's Details ?"),
                       MessageStyle::deleteQuestion, kMessageTitle);
    // The message box lets events run: if the window was closed meanwhile, nothing more is done,
    // not even close.
    if (m_closed)
        return;
    // Any answer other than yes closes the window with the details kept.
    if (answer != Answer::yes) {
        close();
        return;
    }
    if (!m_machine.clearPlayer()) {
        // Asked to end while the question was open, say: the details stay, and so do their captions.
        m_host.message(kNotDeleted, MessageStyle::information, kMessageTitle);
        close();
        return;
    }
    // Only after a successful clear are the statistics blanked and the host's credit cleared.
    showStatistics(StatsColumn::cleared);
    m_host.blankCredit();
    close();
}

void FrmVexoOptions::btnokplayer_Click()
{
    recordSave();
    player1->clear();
    m_host.giveBack();
    m_host.showMainWindow();
    m_host.hideHighlightBoxes();
    m_machine.settleReelSpeed();
    // close then runs Form_QueryUnload through closeEvent.
    close();
}

void FrmVexoOptions::Form_QueryUnload()
{
    // Runs only once, from the first closeEvent; the window is hidden rather than destroyed.
    m_host.giveBack();
    m_host.hideHighlightBoxes();
    m_host.withdrawGambleOffer();
    m_machine.settleReelSpeed();
    recordSave();
    player1->clear();
    m_host.showMainWindow();
    hide();
}

void FrmVexoOptions::closeEvent(QCloseEvent* event)
{
    // m_closed is set before the handler runs, so a second close, or one asked for from inside the
    // handler, does not run it again; handlers waiting on a message read it to stop.
    if (!m_closed) {
        m_closed = true;
        m_entry.handle([this] { Form_QueryUnload(); });
    }
    event->accept();
}

bool FrmVexoOptions::eventFilter(QObject* watched, QEvent* event)
{
    // Return and Enter in the name box become key code 13 for player1_KeyPress; the key is
    // consumed only if the handler cleared that code, otherwise the line edit gets it.
    if (watched == player1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            int KeyAscii = 13;
            m_entry.handle([&] { player1_KeyPress(KeyAscii); });
            return KeyAscii == 0;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmVexoOptions::Amtpayout_Click(int Index)
{
    // Index 0 to 2 picks Realistic, Loose or Dream Machine from kPayoutLevels; other indexes are
    // ignored.
    if (Index >= 0 && Index <= 2)
        m_machine.setPayout(kPayoutLevels[Index]);
}

void FrmVexoOptions::setspeed_Click(int Index)
{
    if (Index < 0 || Index > 4)
        return;
    m_machine.setReelSpeed(kReelSpeeds[Index]);
    // Example: index 2 writes kReelSpeeds[2] and shows "Current Speed =   3".
    speedlab->setText(QStringLiteral("Current Speed =   ") + QString::number(Index + 1));
}

void FrmVexoOptions::sounds_Click(int Index)
{
    // Button 1 is ON and stores kTrue, button 2 is OFF and stores kFalse.
    if (Index == 1)
        m_machine.setSound(kTrue);
    else if (Index == 2)
        m_machine.setSound(kFalse);
}

void FrmVexoOptions::wincounter_Click(int Index)
{
    // Only the chosen button shows a caption; ON stores 1, OFF stores 0.
    if (Index == 1) {
        m_machine.setWinRoll(1);
        wincounter[1]->setText(QStringLiteral(" ON"));
        wincounter[2]->setText(QString());
    } else if (Index == 2) {
        m_machine.setWinRoll(0);
        wincounter[2]->setText(QStringLiteral(" OFF"));
        wincounter[1]->setText(QString());
    }
}

void FrmVexoOptions::cmdlargescreen_Click()
{
    const BusyScope busy(*this);
    DisplayMode& display = m_display;
    // Sizes are compared in whole pixels: a screen that is not exactly 800 x 600 is switched.
    if (display.screenSize() == kGameScreen) {
        m_host.message(QStringLiteral("Already 800 X 600 resolution !!\r"), MessageStyle::information,
                       kMessageTitle);
    } else {
        // Otherwise the display is switched to kGameScreen and the host's moveToCorner runs;
        // either way the options window closes.
        changeres(display, kGameScreen.width(), kGameScreen.height());
        m_host.moveToCorner();
    }
    close();
}

void FrmVexoOptions::cmdorigonal_Click()
{
    // Unlike the large-size button, no size is compared first: resetres runs, the host's
    // moveToCorner follows and the window closes.
    resetres(m_display, 0, 0);
    m_host.moveToCorner();
    close();
}

} // namespace vexo
