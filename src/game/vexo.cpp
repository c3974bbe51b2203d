#include "vexo.h"

#include "common/displaymodeswitch.h"
#include "common/vocabulary.h"
#include "game/autoplay.h"
#include "game/coinslot.h"
#include "game/freespins.h"
#include "game/keyboard.h"
#include "game/linesandbets.h"
#include "game/spinchain.h"
#include "game/wincounter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>

namespace vexo {
namespace {
const QString kCaptionPrefix = QStringLiteral("Current Player       ");
const QString kCannotSave = QStringLiteral("The player records cannot be saved: the settings file cannot be "
                                           "written.\rPlay goes on, but what is won or lost from now on "
                                           "will not be kept.");
} // namespace

Vexo::Vexo(const Ports& ports, QWidget* parent)
    : QWidget(parent), m_ports(ports), m_machine(ports.store), m_sounds(ports.sound, m_machine.record()),
      m_pacer(ports.yielder, ports.sleeper, *this), m_entry([this] { afterOutermostHandler(); }),
      m_segments(*this), m_linepics(QStringLiteral(":/pictures/linepics"), 50),
      m_imageList1(QStringLiteral(":/pictures/imagelist1"), 10),
      m_imageList2(QStringLiteral(":/pictures/imagelist2"), 34),
      m_imagelistcards(QStringLiteral(":/pictures/cards"), 24)
{
    // Decoded while the window is built.
    m_background.decodeInBackground(QStringLiteral(":/pictures/background.png"));
    m_linepics.decodeInBackground();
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

    m_spin = std::make_unique<SpinChain>(*this);
    m_freeSpins = std::make_unique<FreeSpins>(*this);
    m_autoplay = std::make_unique<Autoplay>(*this);
    m_keyboard = std::make_unique<Keyboard>(*this);
    m_linesAndBets = std::make_unique<LinesAndBets>(*this);
    m_coinSlot = std::make_unique<CoinSlot>(*this);
    m_winCounter = std::make_unique<WinCounter>(*this);

    // The timers of the win display tick into the handlers that subsystem wires to them.
    const auto timer = [this](int ms) { return new GameTimer(ms, this); };
    m_timers.tmrshowbuttons = timer(200);
    m_timers.tmrtick = timer(100);
    m_timers.tmrautospin = timer(400);
    m_timers.Timerrespin = timer(200);
    m_timers.Timerwincounter = timer(50);
    m_timers.tmrlineflash = timer(100);
    m_timers.Timerscatters = timer(100);
    m_timers.Timer4 = timer(100);
    m_timers.timerwild = timer(100);
    m_timers.tmrfrees = timer(100);
    m_timers.tmrcoins = timer(100);
    m_timers.tmrshowbuttons->on();

    connectControls();
}

Vexo::~Vexo() = default;

void Vexo::connectControls()
{
    const auto on = [this](auto* sender, auto signal, auto handler) {
        m_entry.connect(sender, signal, this, handler);
    };
    const auto tick = [&on](GameTimer* timer, auto handler) { on(timer, &GameTimer::ticked, handler); };
    tick(m_timers.tmrshowbuttons, [this] { m_linesAndBets->tmrshowbuttons_Timer(); });
    tick(m_timers.tmrtick, [this] { m_autoplay->tmrtick_Timer(); });
    tick(m_timers.tmrautospin, [this] { m_autoplay->tmrautospin_Timer(); });
    tick(m_timers.Timerrespin, [this] { m_freeSpins->Timerrespin_Timer(); });
    tick(m_timers.Timerwincounter, [this] { m_winCounter->Timerwincounter_Timer(); });
    tick(m_timers.tmrfrees, [this] { m_freeSpins->tmrfrees_Timer(); });
    tick(m_timers.tmrcoins, [this] { m_coinSlot->tmrcoins_Timer(); });

    for (int k = 1; k <= 5; ++k) {
        on(m_ui.payline[k], &PictureButton::pressed, [this, k] { m_linesAndBets->payline_MouseDown(k); });
        on(m_ui.payline[k], &PictureButton::released, [this, k] { m_linesAndBets->payline_MouseUp(k); });
    }
    for (int k = 1; k <= 6; ++k) {
        on(m_ui.pplay[k], &PictureButton::pressed, [this, k] { m_linesAndBets->pplay_MouseDown(k); });
        on(m_ui.pplay[k], &PictureButton::released, [this, k] { m_linesAndBets->pplay_MouseUp(k); });
    }
    on(m_ui.autoplayon, &PictureButton::pressed, [this] { m_autoplay->autoplayon_MouseDown(); });
    on(m_ui.autoplayon, &PictureButton::released, [this] { m_autoplay->autoplayon_MouseUp(); });
    on(m_ui.autoplayoff, &PictureButton::pressed, [this] { m_autoplay->autoplayoff_MouseDown(); });
    on(m_ui.autoplayoff, &PictureButton::released, [this] { m_autoplay->autoplayoff_MouseUp(); });
    on(m_ui.coinsin, &PictureButton::pressed, [this] { m_coinSlot->coinsin_MouseDown(); });
    on(m_ui.coinsin, &PictureButton::released, [this] { m_coinSlot->coinsin_MouseUp(); });
    on(m_ui.notes, &PictureButton::pressed, [this] { m_coinSlot->notes_MouseDown(); });
    on(m_ui.notes, &PictureButton::released, [this] { m_coinSlot->notes_MouseUp(); });
    on(m_ui.takewin, &CommandButton::clicked, [this] { m_freeSpins->takewin_Click(); });
    on(m_ui.Image2, &PictureButton::released, [this] { Image2_Click(); });
    on(m_ui.xit, &CommandButton::clicked, [this] { xit_Click(); });
    on(m_ui.btnopenmenu, &PictureBox::mouseMoved, [this] { btnopenmenu_MouseMove(); });
}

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
    showPlayerCaption(m_machine.record().currentplayer);
    showCredit();
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();

    m_machine.setLines(25);
    m_machine.setBet(1);

    qint16& counter = m_state.counter;
    for (counter = 1; counter <= 25; ++counter) {
        m_ui.lin[counter]->setPicture(m_linepics.picture(counter));
        m_ui.lin[counter]->setEnabled(false);
    }
    m_ui.lin[26]->setPicture(m_linepics.picture(1));
    m_ui.lin[26]->setEnabled(false);

    m_sounds.play(Sound::startUp);
}

Answer Vexo::message(const QString& text, MessageStyle style, const QString& title)
{
    return m_ports.messages.show(text, style, title);
}

void Vexo::showPlayerCaption(const QString& name)
{
    // "[*]" in a window title is the place of the modified mark: doubled, it shows as typed.
    setWindowTitle(kCaptionPrefix + QString(name).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void Vexo::showPlayer()
{
    showCredit();
    showPlayerCaption(m_machine.record().currentplayer.toUpper());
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

void Vexo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(0, 0, m_background.get());
    m_segments.paint(painter);
}

void Vexo::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (!keyPreview() || text.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    int code = text.at(0).unicode();
    handle([&] { m_keyboard->Form_KeyPress(code); });
}

void Vexo::mouseMoveEvent(QMouseEvent*)
{
    handle([this] { Form_MouseMove(); });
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

void Vexo::Image2_Click()
{
    requestExit();
}

void Vexo::xit_Click()
{
    requestExit();
}

void Vexo::requestExit()
{
    if (m_machine.phase().exit == Phase::Exit::running || exitDone())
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
    // A store that stopped taking the record is told once; the game plays on.
    if (!exitDone() && m_machine.takeSaveFailureNotice())
        handle([this] { message(kCannotSave, MessageStyle::information, kMessageTitle); });
}

void Vexo::closeEvent(QCloseEvent* event)
{
    if (exitDone()) {
        event->accept();
        return;
    }
    if (m_entry.depth() > 0) {
        m_machine.askExit();
        event->ignore();
        return;
    }
    handle([this] { runExit(); });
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
