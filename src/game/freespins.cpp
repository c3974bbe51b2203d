#include "freespins.h"

#include "common/money.h"
#include "common/multiplier.h"
#include "game/spinchain.h"
#include "game/vexo.h"

namespace vexo {
namespace {

constexpr int kBannerTop = 7400;    // scale units
constexpr int kBannerStart = -7000; // off the window's left edge
constexpr int kBannerEnd = 1600;
constexpr int kBannerSteps = 24; // a smooth slide of about a third of a second
constexpr int kBannerStepMs = 14;
constexpr int kBannerRunTicks = 20;
constexpr int kRespinTicks = 25; // the reels rest longer than this before the next free spin

} // namespace

FreeSpins::FreeSpins(Vexo& vexo) : m_v(vexo) {}

qint16 FreeSpins::multiplierStep()
{
    GameState& st = m_v.st();
    const int lines = m_v.machine().howmanylines();
    const auto anyLineWon = [&st, lines](int reels) {
        for (int line = 1; line <= lines; ++line)
            if (st.matchlength[line] >= reels)
                return true;
        return false;
    };
    qint16 factor = m_v.machine().wildmultiplier();
    const auto freespinbusiness = [&] {
        factor = drawMultiplier(m_v.ports().rng);
        st.wildpicture = multiplierSignEnd(factor);
    };
    if (st.wildcell[3] > 0 && anyLineWon(3))
        freespinbusiness();
    if (st.wildcell[4] > 0 && anyLineWon(4))
        freespinbusiness();
    if (st.wildcell[2] > 0 || st.wildcell[3] > 0 || (st.wildcell[4] > 0 && st.specialcount > 1))
        freespinbusiness();
    return factor;
}

void FreeSpins::award()
{
    GameState& st = m_v.st();
    Machine& machine = m_v.machine();
    VexoControls& ui = m_v.ui();
    const VexoTimers& timers = m_v.timers();

    const bool firstAward = !machine.freespinmode();
    machine.awardSeries(st.specialcount);
    timers.Timerrespin->on();
    timers.Timerwincounter->off();
    ui.ctrlfreesleft1->hide();
    ui.spinsleft->hide();
    ui.panfreespin->hide();
    slideBannerIn();
    m_v.yield();
    if (firstAward)
        m_v.sounds().play(Sound::seriesAwarded);
    timers.tmrfrees->on();
    ui.setBetInputs(false);
    for (QWidget* input : {static_cast<QWidget*>(ui.notes), static_cast<QWidget*>(ui.doublebutton),
                           static_cast<QWidget*>(ui.coinsin), static_cast<QWidget*>(ui.autoplayoff),
                           static_cast<QWidget*>(ui.autoplayon)})
        input->setEnabled(false);
    timers.tmrautospin->off();
    ui.LABLASTBET->hide();
    ui.lbllast->hide();
    ui.LABTHISWIN->show();
    ui.Lblcurrentwin->show();
    setCaption(ui.LABWIN, coinText(machine.freespinwin()));
    setCaption(ui.lblwin, dollartext(machine.thiswin()));
    setCaption(ui.Lblcurrentwin, coinText(machine.thiswin()));
    ui.btnoptions->setEnabled(false);
    m_v.setKeyPreview(false);
    m_v.yield();
    if (machine.freespinsplayed() <= 0)
        m_v.sounds().playLooped(Sound::freeSpinMusic);
}

void FreeSpins::slideBannerIn()
{
    PictureBox* banner = m_v.ui().ctlfrees1;
    const auto place = [banner](double left) {
        banner->move(static_cast<int>(std::lround(scaleX(left))),
                     static_cast<int>(std::lround(scaleY(kBannerTop))));
    };
    place(kBannerStart);
    banner->show();
    for (int step = 1; step <= kBannerSteps; ++step) {
        place(kBannerStart + double(kBannerEnd - kBannerStart) * step / kBannerSteps);
        m_v.repaint();
        m_v.pause(kBannerStepMs);
    }
}

void FreeSpins::progress()
{
    GameState& st = m_v.st();
    Machine& machine = m_v.machine();
    VexoControls& ui = m_v.ui();

    setCaption(ui.Lblcurrentwin, coinText(machine.thiswin()));
    const qint16 played = machine.freespinsplayed();
    const bool last = machine.countFreeSpin();
    setCaption(ui.LABWIN, coinText(machine.freespinwin()));
    setCaption(ui.lblwin, dollartext(machine.thiswin()));
    if (played > 0 && st.specialcount < 3) {
        m_v.timers().Timerrespin->on();
        ui.spinsleft->show();
        showSpinsLeft(played);
    }
    if (last) {
        seriesEnd();
        return;
    }
    m_v.timers().Timerwincounter->on();
    st.tickcount = 0;
}

void FreeSpins::seriesEnd()
{
    GameState& st = m_v.st();
    VexoControls& ui = m_v.ui();
    const VexoTimers& timers = m_v.timers();

    m_v.sounds().play(Sound::seriesCompleted);
    m_v.yield();
    timers.Timerrespin->off();
    ui.ctrlfreesleft1->hide();
    ui.freespinscompleted1->show();
    ui.spinsleft->hide();
    ui.btnoptions->setEnabled(true);
    if (st.autoplaymode == kAutoplayOn) {
        // Collected at once; the total stays standing in the win meter until the next spin.
        timers.tmrautospin->on();
        takewin_Click();
        return;
    }
    setCaption(ui.LABWIN, coinText(m_v.machine().freespinwin()));
    setCaption(ui.lblwin, dollartext(m_v.machine().freespinwin()));
    setCaption(ui.Lblcurrentwin, coinText(m_v.machine().thiswin()));
    ui.takewin->setEnabled(true);
    ui.takewin->show();
    st.tickcount = 0;
}

void FreeSpins::showSpinsLeft(int played)
{
    setCaption(m_v.ui().spinsleft, QString::number(m_v.machine().freespinstotal() - 1 - played));
}

void FreeSpins::showSpinsLeft()
{
    showSpinsLeft(m_v.machine().freespinsplayed());
}

void FreeSpins::Timerrespin_Timer()
{
    m_v.yield();
    GameState& st = m_v.st();
    const int k = betButtonOf(m_v.machine().betperline());
    if (st.tickcount <= kRespinTicks || !m_v.maySpin())
        return;
    showSpinsLeft();
    setCaption(m_v.ui().Lblcurrentwin, QString());
    st.tickcount = 0;
    m_v.spin().play_Click(k);
    m_v.setKeyPreview(false);
}

void FreeSpins::tmrfrees_Timer()
{
    VexoControls& ui = m_v.ui();
    ++m_bannerticks;
    if (++m_bannerblink >= 4)
        m_bannerblink = 0;
    if (m_bannerticks >= kBannerRunTicks) {
        m_v.timers().tmrfrees->off();
        ui.ctlfrees1->hide();
        m_bannerticks = 0;
        m_bannerblink = 0;
        ui.ctrlfreesleft1->show();
        ui.spinsleft->show();
        showSpinsLeft();
    }
    ui.ctlfrees1->setVisible(m_bannerblink >= 2);
}

void FreeSpins::takewin_Click()
{
    GameState& st = m_v.st();
    Machine& machine = m_v.machine();
    VexoControls& ui = m_v.ui();

    const qint32 total = machine.freespinwin();
    if (!machine.collectSeries())
        return;
    m_v.sounds().play(Sound::seriesCollected);
    st.keycount = 0;
    st.wincounted = 0;
    st.winstep = st.tickcount = 0;
    setCaption(ui.LABWIN, coinText(total));
    setCaption(ui.lblwin, dollartext(total));
    m_v.showCredit();
    ui.spinsleft->hide();
    ui.setBetInputs(true);
    ui.freespinscompleted1->hide();
    ui.panfreespin->show();
    ui.autoplayoff->setShown(true);
    ui.LABLASTBET->show();
    ui.lbllast->show();
    ui.LABTHISWIN->hide();
    ui.Lblcurrentwin->hide();
    ui.notes->setEnabled(true);
    ui.coinsin->setEnabled(true);
    ui.takewin->setEnabled(false);
    ui.takewin->hide();
    if (st.autoplaymode > 0) {
        ui.btnoptions->setEnabled(false);
        ui.autoplayoff->setEnabled(true);
        ui.autoplayon->setShown(false);
        return;
    }
    ui.btnoptions->setEnabled(true);
    ui.autoplayon->setShown(true);
    ui.autoplayon->setEnabled(true);
    ui.coinsin->setShown(true);
    ui.coinsin->setEnabled(true);
    ui.notes->setEnabled(true);
    m_v.timers().tmrautospin->off();
    ui.doublebutton->setShown(true);
    machine.offerGamble();
    ui.doublebutton->setEnabled(machine.gambleOffered());
    m_v.setKeyPreview(true);
}

} // namespace vexo
