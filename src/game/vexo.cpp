#include "vexo.h"

#include "common/displaymodeswitch.h"
#include "common/machine.h"
#include "common/playername.h"
#include "common/soundbank.h"
#include "common/vocabulary.h"
#include "game/durations.h"
#include "game/evententry.h"
#include "widgets/fontpreload.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>

namespace vexo {
namespace {
const QString kCaptionPrefix = QStringLiteral("Current Player       ");
const QString kCannotSave = QStringLiteral("The player records cannot be saved: the settings file cannot be "
                                           "written.\rPlay goes on, but what is won or lost from now on "
                                           "will not be kept.");
const QString kCannotRead = QStringLiteral("The player records could not be read: the settings file is far "
                                           "too large.\rPlay starts from fresh records; the old file is "
                                           "kept as it was.");
const QString kCopyKept =
    QStringLiteral("Part of the settings file could not be read: it was changed outside "
                   "the game.\rThe file as it was is kept in %1; play goes on with "
                   "the player records that could be read.");
const QString kBackground = QStringLiteral(":/pictures/background.png");
} // namespace

QStringList Vexo::firstFramePictures()
{
    return look::programIconFiles() + QStringList{kBackground} +
           ImageList::files(VexoPictures::kLinepics, 1, kPaylines) + firstFrameControlPictures();
}

Vexo::Vexo(const Ports& ports, Machine& machine, SoundBank& sounds, EventEntry& entry, QWidget* parent)
    : QWidget(parent), m_ports(ports), m_machine(machine), m_sounds(sounds), m_entry(entry),
      m_segments(*this, [this](QPainter& painter, const QRect& band) { paintBackground(painter, band); })
{
    // Ready before the first paint: read ahead at the program's start, or else copied out or decoded on a
    // worker while the window is built.
    m_background.decodeInBackground(kBackground);
    // The markers show the lit pictures first; the grey ones wait for fewer lines to be played.
    m_pictures.linepics.decodeInBackground(1, kPaylines);
    setWindowTitle(QStringLiteral("Vavur_Vexo"));
    setFixedSize(kClientSize);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(look::programIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    QFont font(QStringLiteral("Comic Neue"));
    font.setPixelSize(11);
    font.setBold(true);
    setFont(font);

    buildVexoControls(this, m_ui);
    m_segments.liesUnder(*m_ui.reels);

    const auto timer = [this](int ms) { return new GameTimer(ms, this); };
    m_timers.tmrshowbuttons = timer(intervalMs::tmrshowbuttons);
    m_timers.tmrtick = timer(intervalMs::tmrtick);
    m_timers.tmrautospin = timer(intervalMs::tmrautospin);
    m_timers.Timerrespin = timer(intervalMs::Timerrespin);
    m_timers.Timerwincounter = timer(intervalMs::Timerwincounter);
    m_timers.tmrlineflash = timer(intervalMs::tmrlineflash);
    m_timers.Timerscatters = timer(intervalMs::Timerscatters);
    m_timers.Timer4 = timer(intervalMs::Timer4);
    m_timers.timerwild = timer(intervalMs::timerwild);
    m_timers.tmrfrees = timer(intervalMs::tmrfrees);
    m_timers.tmrcoins = timer(intervalMs::tmrcoins);
    m_timers.tmrshowbuttons->on();

    const auto on = [this](auto* sender, auto signal, auto handler) {
        m_entry.connect(sender, signal, this, handler);
    };
    on(m_ui.Image2, &PictureButton::released, [this] { requestExit(); });
    on(m_ui.xit, &CommandButton::clicked, [this] { requestExit(); });
    on(m_ui.btnopenmenu, &PictureBox::mouseMoved, [this] { btnopenmenu_MouseMove(); });
}

Vexo::~Vexo() = default;

void Vexo::Form_Load()
{
    DisplayMode& display = m_ports.display;
    if (display.screenSize() != kGameScreen) {
        changeres(display, kGameScreen.width(), kGameScreen.height());
        move(0, 0);
    }
    move(0, 0);
    show();
    setFocus();

    m_sounds.load();

    m_machine.open(QStringLiteral("1"));
    // From here on captions are measured.
    FontPreload::waitForFonts();
    showPlayerCaption(shownName(m_machine.record().currentplayer));
    m_ui.showCredit(m_machine.record().bank);
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();

    m_machine.setLines(25);
    m_machine.setBet(1);

    for (int line = 1; line <= kPaylines; ++line) {
        m_ui.lin[line]->setPicture(m_pictures.linepics.picture(line));
        m_ui.lin[line]->setEnabled(false);
    }
    m_ui.lin[kMarkers]->setPicture(m_pictures.linepics.picture(1));
    m_ui.lin[kMarkers]->setEnabled(false);

    m_sounds.play(Sound::startUp);
}

Answer Vexo::message(const QString& text, MessageStyle style, const QString& title)
{
    return m_ports.messages.show(text, style, title);
}

void Vexo::showPlayerCaption(QString name)
{
    // "[*]" in a window title is the place of the modified mark: doubled, it shows as typed.
    setWindowTitle(kCaptionPrefix + name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void Vexo::showPlayer()
{
    m_ui.showCredit(m_machine.record().bank);
    showPlayerCaption(shownName(m_machine.record().currentplayer).toUpper());
}

void Vexo::blankCredit()
{
    setCaption(m_ui.Lblcredit, QString());
    setCaption(m_ui.PANELBANK, QString());
}

void Vexo::withdrawGambleOffer()
{
    m_machine.withdrawGambleOffer();
    m_ui.doublebutton->setEnabled(false);
}

void Vexo::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    for (const QRect& band : event->region() - m_segments.coveredArea())
        paintBackground(painter, band);
    m_segments.paint(painter, event->region());
}

void Vexo::paintBackground(QPainter& painter, const QRect& band) const
{
    const QPixmap& background = m_background.get();
    const QRect pictured = background.rect();
    // Painted band by band, each is a plain copy of the picture, where the whole of a ragged area would be
    // blended line by line.
    painter.setClipRect(band);
    if (!pictured.contains(band))
        painter.fillRect(band, Qt::white);
    if (const QRect shown = band & pictured; !shown.isEmpty())
        painter.drawPixmap(shown.topLeft(), background, shown);
}

void Vexo::mouseMoveEvent(QMouseEvent*)
{
    m_entry.handle([this] { Form_MouseMove(); });
}

void Vexo::Form_MouseMove()
{
    m_ui.menupic->hide();
}

void Vexo::btnopenmenu_MouseMove()
{
    if (!m_machine.freespinmode())
        m_ui.menupic->show();
}

void Vexo::requestExit()
{
    const Phase::Exit exit = m_machine.phase().exit;
    if (exit == Phase::Exit::running || exit == Phase::Exit::done)
        return;
    // Asked inside another handler's yield: no new spin starts from now on, that handler ends first,
    // then the exit runs.
    if (m_entry.depth() > 1) {
        m_machine.askExit();
        return;
    }
    runExit();
    close();
}

void Vexo::terminate()
{
    requestExit();
    // A box's handler goes on with the answer that changes nothing, ends, and the exit runs.
    m_ports.messages.dismiss();
}

void Vexo::afterOutermostHandler()
{
    if (m_machine.phase().exit == Phase::Exit::asked) {
        runExit();
        close();
        return;
    }
    // Records the store could not read, a copy it kept of a file it could not read whole, and a store
    // that stopped taking them, are told once each; the game plays on.
    const auto ended = [this] { return m_machine.phase().exit == Phase::Exit::done; };
    if (!ended() && m_machine.takeReadFailureNotice())
        m_entry.handle([this] { message(kCannotRead, MessageStyle::information, kMessageTitle); });
    if (const QString copy = m_ports.store.takeCopyKeptAside(); !ended() && !copy.isEmpty())
        m_entry.handle([&] { message(kCopyKept.arg(copy), MessageStyle::information, kMessageTitle); });
    if (!ended() && m_machine.takeSaveFailureNotice())
        m_entry.handle([this] { message(kCannotSave, MessageStyle::information, kMessageTitle); });
}

void Vexo::closeEvent(QCloseEvent* event)
{
    if (m_machine.phase().exit == Phase::Exit::done) {
        event->accept();
        return;
    }
    if (m_entry.depth() > 0) {
        m_machine.askExit();
        event->ignore();
        return;
    }
    m_entry.handle([this] { runExit(); });
    event->accept();
}

void Vexo::runExit()
{
    m_sounds.playAlways(Sound::click);
    // Nothing may tick between the record write and the end: stop everything first.
    m_timers.forEach([](GameTimer* t) { t->off(); });
    // Coins not yet in the credit (a series total not collected, the amount at risk in an open gamble)
    // are credited rather than lost, and the record is written.
    m_machine.beginExit();
    resetres(m_ports.display, 0, 0);
    m_machine.endExit();
    QCoreApplication::exit(0);
}

} // namespace vexo
