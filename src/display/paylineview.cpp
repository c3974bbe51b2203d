#include "paylineview.h"

#include "common/machine.h"
#include "common/soundbank.h"
#include "game/autoplay.h"
#include "game/evententry.h"
#include "game/keyboard.h"
#include "game/pacer.h"
#include "game/paylinesegments.h"
#include "game/vexocontrols.h"
#include "game/vexotimers.h"

namespace vexo {

PaylineView::PaylineView(const Parts& parts) : m_p(parts), m_connections(parts.entry)
{
    VexoControls& ui = m_p.controls;
    for (int k = 1; k <= kMarkers; ++k)
        m_connections.on(ui.lin[k], &PictureBox::mouseMoved, [this, k] { lin_MouseMove(k); });
    m_connections.on(ui.viewpaylines, &CommandButton::clicked, [this] { viewpaylines_Click(); });
    m_connections.on(ui.Btnreturn2game, &CommandButton::clicked, [this] { Btnreturn2game_Click(); });
}

void PaylineView::lin_MouseMove(int Index)
{
    if (Index < 1 || Index > kMarkers)
        return;
    m_p.segments.draw(Index == kMarkers ? 1 : Index, true);
}

void PaylineView::viewpaylines_Click()
{
    // A click that arrives in one of a spin's yields would put the reels away under a spin that still
    // ends by starting the flash and disabling the markers: the menu stays open for a click afterwards.
    if (m_p.machine.spinRunning())
        return;
    VexoControls& ui = m_p.controls;
    const VexoTimers& timers = m_p.timers;

    m_p.sounds.play(Sound::menuClick);
    ui.takewin->hide();
    // The finished series' banner would show beside the way back: it waits with its collect button.
    ui.freespinscompleted1->hide();
    timers.tmrlineflash->off();
    timers.tmrautospin->off();
    m_p.segments.hide();
    m_p.pacer.yield();
    ui.panfreespin->hide();
    ui.reels->hide();
    for (int k = 1; k <= kMarkers; ++k) {
        ui.lin[k]->setEnabled(true);
        ui.lin[k]->setShown(true);
    }
    m_p.pacer.yield();
    // Stopped again: a tick that ran in the yield may have started it.
    timers.tmrlineflash->off();
    timers.Timerscatters->off();
    for (int cell = 1; cell <= kCells; ++cell)
        ui.flasher[cell]->hide();
    m_p.keyboard.setKeypreview(false);
    ui.Btnreturn2game->show();
    m_p.pacer.yield();
    ui.menupic->hide();
}

void PaylineView::Btnreturn2game_Click()
{
    VexoControls& ui = m_p.controls;
    const VexoTimers& timers = m_p.timers;

    timers.tmrlineflash->on();
    // A series stopped autoplay's timer at its award and its end starts it again.
    if (m_p.autoplay.isOn() && !m_p.machine.seriesUnderWay())
        timers.tmrautospin->on();
    m_p.segments.hide();
    ui.reels->show();
    for (int cell = 1; cell <= kCells; ++cell)
        ui.flasher[cell]->hide();
    // The bar stays away from a series' award until its collect, as it was before the view.
    if (!m_p.machine.seriesUnderWay())
        ui.panfreespin->show();
    // The entry hid the collect button: without it a finished series' total could never be collected.
    if (m_p.machine.seriesAwaitsCollect()) {
        ui.freespinscompleted1->show();
        ui.takewin->show();
    }
    // Keys may spin again; a Space over an open gamble or a total still to collect is refused there.
    m_p.keyboard.setKeypreview(true);
    ui.Btnreturn2game->hide();
    for (int k = 1; k <= kMarkers; ++k) {
        ui.lin[k]->setEnabled(false);
        ui.lin[k]->setShown(true);
    }
}

} // namespace vexo
