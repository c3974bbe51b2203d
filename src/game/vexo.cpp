#include "vexo.h"

#include "common/displaymodeswitch.h"
#include "common/money.h"
#include "common/paylinedrawing.h"
#include "common/vocabulary.h"
#include "display/lineflash.h"
#include "display/multiplierwildanimation.h"
#include "display/paylineview.h"
#include "display/scatteranimation.h"
#include "display/wildanimation.h"
#include "gamble/gamble.h"
#include "game/autoplay.h"
#include "game/coinslot.h"
#include "game/freespins.h"
#include "game/keyboard.h"
#include "game/linesandbets.h"
#include "game/spinchain.h"
#include "game/wincounter.h"
#include "game/windowopeners.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>

namespace vexo {
namespace {
const QString kCaptionPrefix = QStringLiteral("Current Player       ");
} // namespace

Vexo::Vexo(const Ports& ports, QWidget* parent)
    : QWidget(parent), m_ports(ports), m_machine(ports.store), m_sounds(ports.sound, m_machine.record()),
      m_linepics(QStringLiteral(":/pictures/linepics"), 50),
      m_imageList1(QStringLiteral(":/pictures/imagelist1"), 10),
      m_imageList2(QStringLiteral(":/pictures/imagelist2"), 34),
      m_imagelistcards(QStringLiteral(":/pictures/cards"), 24)
{
    const PictureCache pictures(QStringLiteral(":/pictures"), {QStringLiteral("symbols")});
    m_background = pictures.pixmap(QStringLiteral("background"));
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

    buildVexoControls(this, m_ui, pictures);

    m_spin = std::make_unique<SpinChain>(*this);
    m_freeSpins = std::make_unique<FreeSpins>(*this);
    m_autoplay = std::make_unique<Autoplay>(*this);
    m_keyboard = std::make_unique<Keyboard>(*this);
    m_linesAndBets = std::make_unique<LinesAndBets>(*this);
    m_coinSlot = std::make_unique<CoinSlot>(*this);
    m_winCounter = std::make_unique<WinCounter>(*this);
    m_lineFlash = std::make_unique<LineFlash>(*this);
    m_gamble = std::make_unique<Gamble>(*this);
    m_scatterAnimation = std::make_unique<ScatterAnimation>(*this);
    m_wildAnimation = std::make_unique<WildAnimation>(*this);
    m_multiplierWild = std::make_unique<MultiplierWildAnimation>(*this);
    m_windowOpeners = std::make_unique<WindowOpeners>(*this);
    m_paylineView = std::make_unique<PaylineView>(*this);

    const auto timer = [this](int ms, auto tick) {
        return new GameTimer(
            ms, [this, tick] { handle(tick); }, this);
    };
    m_timers.tmrshowbuttons = timer(200, [this] { m_linesAndBets->tmrshowbuttons_Timer(); });
    m_timers.tmrtick = timer(100, [this] { m_autoplay->tmrtick_Timer(); });
    m_timers.tmrautospin = timer(400, [this] { m_autoplay->tmrautospin_Timer(); });
    m_timers.Timerrespin = timer(200, [this] { m_freeSpins->Timerrespin_Timer(); });
    m_timers.Timerwincounter = timer(50, [this] { m_winCounter->Timerwincounter_Timer(); });
    m_timers.tmrlineflash = timer(100, [this] { m_lineFlash->tmrlineflash_Timer(); });
    m_timers.Timerscatters = timer(100, [this] { m_scatterAnimation->Timerscatters_Timer(); });
    m_timers.Timer4 = timer(100, [this] { m_wildAnimation->Timer4_Timer(); });
    m_timers.timerwild = timer(100, [this] { m_multiplierWild->timerwild_Timer(); });
    m_timers.tmrfrees = timer(100, [this] { m_freeSpins->tmrfrees_Timer(); });
    m_timers.tmrcoins = timer(100, [this] { m_coinSlot->tmrcoins_Timer(); });
    m_timers.tmrshowbuttons->on();

    connectControls();
}

Vexo::~Vexo() = default;

void Vexo::connectControls()
{
    const auto on = [this](auto* sender, auto signal, auto slot) {
        connect(sender, signal, this, [this, slot] { handle(slot); });
    };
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
    on(m_ui.doublebutton, &PictureButton::pressed, [this] { m_gamble->doublebutton_MouseDown(); });
    on(m_ui.doublebutton, &PictureButton::released, [this] { m_gamble->doublebutton_MouseUp(); });
    on(m_ui.betred, &CommandButton::clicked, [this] { m_gamble->betred_Click(); });
    on(m_ui.betblack, &CommandButton::clicked, [this] { m_gamble->betblack_Click(); });
    for (int k = 1; k <= 4; ++k)
        on(m_ui.suitbet[k], &CommandButton::clicked, [this, k] { m_gamble->suitbet_Click(k); });
    on(m_ui.cancelbet, &CommandButton::clicked, [this] { m_gamble->cancelbet_Click(); });
    on(m_ui.about, &CommandButton::clicked, [this] { m_windowOpeners->about_Click(); });
    on(m_ui.mnuviewpaytable, &CommandButton::clicked, [this] { m_windowOpeners->mnuviewpaytable_Click(); });
    on(m_ui.btnoptions, &PictureButton::pressed, [this] { m_windowOpeners->btnoptions_MouseDown(); });
    on(m_ui.btnoptions, &PictureButton::released, [this] { m_windowOpeners->btnoptions_MouseUp(); });
    for (int k = 1; k <= 26; ++k)
        on(m_ui.lin[k], &PictureBox::mouseMoved, [this, k] { m_paylineView->lin_MouseMove(k); });
    on(m_ui.viewpaylines, &CommandButton::clicked, [this] { m_paylineView->viewpaylines_Click(); });
    on(m_ui.Btnreturn2game, &CommandButton::clicked, [this] { m_paylineView->Btnreturn2game_Click(); });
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

    m_sounds.play(116);
}

void Vexo::yield()
{
    m_ports.yielder.yield();
}

Answer Vexo::message(const QString& text, int style, const QString& title)
{
    return m_ports.messages.show(text, style, title);
}

void Vexo::showCredit()
{
    setCaption(m_ui.PANELBANK, coinText(m_machine.record().bank));
    setCaption(m_ui.Lblcredit, dollartext(m_machine.record().bank));
}

void Vexo::showPlayerCaption(const QString& name)
{
    // "[*]" in a window title is the place of the modified mark: doubled, it shows as typed.
    setWindowTitle(kCaptionPrefix + QString(name).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void Vexo::drawPayline(int line, bool visible)
{
    const PaylineDrawing& drawing = paylinedrawing(line);
    const QColor colour(drawing.red, drawing.green, drawing.blue);
    for (int i = 1; i <= kSegments; ++i) {
        LineSegment& segment = m_ui.Lineflash[i];
        if (i <= drawing.count) {
            const Segment& s = drawing.segments[i - 1];
            segment = {s.x1, s.y1, s.x2, s.y2, colour, visible};
        } else {
            segment.visible = false;
        }
    }
    update();
}

void Vexo::hideSegments()
{
    for (int i = 1; i <= 6; ++i)
        m_ui.Lineflash[i].visible = false;
    update();
}

void Vexo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(0, 0, m_background);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 1; i <= 6; ++i) {
        const LineSegment& s = m_ui.Lineflash[i];
        if (!s.visible)
            continue;
        painter.setPen(QPen(s.color, 10, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(scaleX(s.x1), scaleY(s.y1)), QPointF(scaleX(s.x2), scaleY(s.y2)));
    }
}

void Vexo::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (!m_keyPreview || text.isEmpty()) {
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
    if (m_handlerDepth > 1) {
        m_machine.askExit();
        return;
    }
    runExit();
    close();
}

void Vexo::runPendingExit()
{
    if (m_handlerDepth == 0 && m_machine.phase().exit == Phase::Exit::asked) {
        runExit();
        close();
    }
}

void Vexo::closeEvent(QCloseEvent* event)
{
    if (exitDone()) {
        event->accept();
        return;
    }
    if (m_handlerDepth > 0) {
        m_machine.askExit();
        event->ignore();
        return;
    }
    handle([this] { runExit(); });
    event->accept();
}

void Vexo::runExit()
{
    m_sounds.playAlways(130);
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
