#include "paylineview.h"

#include "game/vexo.h"

namespace vexo {
namespace {
constexpr int kMarkers = 26; // one per payline, and a second one for line 1 on the right
constexpr int kMenuClick = 128;
constexpr int kCells = kReels * kRows;
} // namespace

PaylineView::PaylineView(Vexo& vexo) : m_v(vexo) {}

void PaylineView::lin_MouseMove(int Index)
{
    if (Index < 1 || Index > kMarkers)
        return;
    m_v.drawPayline(Index == kMarkers ? 1 : Index, true);
}

bool PaylineView::seriesUnderWay() const
{
    const Machine& machine = m_v.machine();
    return machine.freespinmode() || machine.freespinstotal() > 0;
}

void PaylineView::viewpaylines_Click()
{
    // A click that arrives in one of a spin's yields would put the reels away under a spin that still
    // ends by starting the flash and disabling the markers: the menu stays open for a click afterwards.
    if (m_v.spinRunning())
        return;
    VexoControls& ui = m_v.ui();
    const VexoTimers& timers = m_v.timers();

    m_v.sounds().play(kMenuClick);
    ui.takewin->hide();
    timers.tmrlineflash->off();
    timers.tmrautospin->off();
    m_v.hideSegments();
    m_v.yield();
    ui.panfreespin->hide();
    for (int reel = 1; reel <= kReels; ++reel)
        ui.reel[reel]->hide();
    for (int reel = 1; reel <= kReels; ++reel)
        ui.Picture[reel]->hide();
    for (int k = 1; k <= kMarkers; ++k) {
        ui.lin[k]->setEnabled(true);
        ui.lin[k]->show();
    }
    m_v.yield();
    // Stopped again: a tick that ran in the yield may have started it.
    timers.tmrlineflash->off();
    timers.Timerscatters->off();
    for (int cell = 1; cell <= kCells; ++cell)
        ui.flasher[cell]->hide();
    m_v.setKeyPreview(false);
    ui.Btnreturn2game->show();
    m_v.yield();
    ui.menupic->hide();
}

void PaylineView::Btnreturn2game_Click()
{
    GameState& st = m_v.st();
    VexoControls& ui = m_v.ui();
    const VexoTimers& timers = m_v.timers();

    timers.tmrlineflash->on();
    // A series stopped autoplay's timer at its award and its end starts it again.
    if (st.autoplaymode > 0 && !seriesUnderWay())
        timers.tmrautospin->on();
    m_v.hideSegments();
    for (int reel = 1; reel <= kReels; ++reel)
        ui.reel[reel]->show();
    for (int reel = 1; reel <= kReels; ++reel)
        ui.Picture[reel]->show();
    for (int cell = 1; cell <= kCells; ++cell)
        ui.flasher[cell]->hide();
    // The bar stays away from a series' award until its collect, as it was before the view.
    if (!seriesUnderWay())
        ui.panfreespin->show();
    // The entry hid the collect button: without it a finished series' total could never be collected.
    if (m_v.machine().seriesAwaitsCollect())
        ui.takewin->show();
    // Keys may spin again; a Space over an open gamble or a total still to collect is refused there.
    m_v.setKeyPreview(true);
    ui.Btnreturn2game->hide();
    for (int k = 1; k <= kMarkers; ++k) {
        ui.lin[k]->setEnabled(false);
        ui.lin[k]->show();
    }
}

} // namespace vexo
