#include "scatteranimation.h"

#include "common/spinresult.h"
#include "game/evententry.h"
#include "game/vexocontrols.h"
#include "widgets/gametimer.h"
#include "widgets/imagelist.h"

namespace vexo {
namespace {
constexpr int kColourings = 8; // the ninth colouring of the list is not part of the cycle
} // namespace

ScatterAnimation::ScatterAnimation(const Parts& parts) : m_p(parts), m_connections(parts.entry)
{
    m_connections.on(&m_p.Timerscatters, &GameTimer::ticked, [this] { Timerscatters_Timer(); });
}

void ScatterAnimation::showStopped()
{
    m_p.Timerscatters.off();
}

void ScatterAnimation::reelsReset()
{
    m_p.Timerscatters.off();
}

void ScatterAnimation::resultShown(const SpinResult& result)
{
    if (result.draw.specialcount > 1)
        m_p.Timerscatters.on();
}

void ScatterAnimation::showPaused(Pause by)
{
    // The payline view stops it once it has put the reels away.
    if (by == Pause::gamble)
        m_p.Timerscatters.off();
}

void ScatterAnimation::reelsPutAway()
{
    m_p.Timerscatters.off();
}

void ScatterAnimation::Timerscatters_Timer()
{
    if (++m_scatterframe > kColourings)
        m_scatterframe = 1;
    for (int reel = 1; reel <= kReels; ++reel) {
        const int cell = m_p.shown.draw.scattercell[reel];
        if (cell < 1 || cell > kCells || reelOfCell(cell) != reel)
            continue;
        m_p.reels.flasher[cell]->setPicture(m_p.colourings.picture(m_scatterframe));
        m_p.reels.flasher[cell]->show();
    }
}

} // namespace vexo
