#include "paylineview.h"

#include "common/machine.h"
#include "common/soundbank.h"
#include "game/evententry.h"
#include "game/pacer.h"
#include "game/paylinesegments.h"
#include "game/spinwatcher.h"
#include "game/vexocontrols.h"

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

    m_p.sounds.play(Sound::menuClick);
    ui.takewin->hide();
    // The finished series' banner would show beside the way back: it waits with its collect button.
    ui.freespinscompleted1->hide();
    m_p.watchers.showPaused(SpinWatcher::Pause::paylineView);
    m_p.segments.hide();
    m_p.pacer.yield();
    ui.panfreespin->hide();
    ui.reels->hide();
    for (int k = 1; k <= kMarkers; ++k) {
        ui.lin[k]->setEnabled(true);
        ui.lin[k]->setShown(true);
    }
    m_p.pacer.yield();
    m_p.watchers.reelsPutAway();
    for (int cell = 1; cell <= kCells; ++cell)
        ui.flasher[cell]->hide();
    ui.Btnreturn2game->show();
    m_p.pacer.yield();
    ui.menupic->hide();
}

void PaylineView::Btnreturn2game_Click()
{
    VexoControls& ui = m_p.controls;

    m_p.watchers.showResumed(SpinWatcher::Pause::paylineView);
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
    ui.Btnreturn2game->hide();
    for (int k = 1; k <= kMarkers; ++k) {
        ui.lin[k]->setEnabled(false);
        ui.lin[k]->setShown(true);
    }
}

} // namespace vexo
