#include "wildanimation.h"

#include "common/machine.h"
#include "common/spinresult.h"
#include "game/evententry.h"
#include "game/vexocontrols.h"
#include "widgets/gametimer.h"
#include "widgets/imagelist.h"

namespace vexo {
namespace {
constexpr int kFrames = 18;
constexpr int kCycleTicks = 35;
} // namespace

WildAnimation::WildAnimation(const Parts& parts) : m_p(parts), m_connections(parts.entry)
{
    m_connections.on(&m_p.Timer4, &GameTimer::ticked, [this] { Timer4_Timer(); });
}

void WildAnimation::paidSpinPressed()
{
    m_wildtick = 0;
    m_wildframe = 0;
}

void WildAnimation::showStopped()
{
    m_p.Timer4.off();
}

void WildAnimation::reelsReset()
{
    m_p.Timer4.off();
}

void WildAnimation::resultShown(const SpinResult&)
{
    // It decides at each tick whether the wilds are its to show.
    m_p.Timer4.on();
}

void WildAnimation::showPaused(Pause by)
{
    // The payline view leaves the wilds turning in the boxes it has put away.
    if (by == Pause::gamble)
        m_p.Timer4.off();
}

void WildAnimation::Timer4_Timer()
{
    const bool manySpecials = m_p.shown.draw.specialcount >= 2;
    // From the first free spin on, the multiplied wild has the boxes.
    if (manySpecials && m_p.machine.freespinsplayed() >= 2)
        return;

    if (m_wildtick >= kCycleTicks)
        m_wildtick = 0;
    if (m_wildtick >= kFrames)
        --m_wildframe;
    else
        ++m_wildframe;
    if (m_wildframe > kFrames)
        m_wildframe = kFrames;
    ++m_wildtick;

    const bool paint = manySpecials || m_p.machine.freespinstotal() < 1;
    if (!paint)
        return;
    for (int reel = 2; reel <= 4; ++reel) {
        const int cell = m_p.shown.draw.wildcell[reel];
        if (cell < 1 || cell > kCells || reelOfCell(cell) != reel)
            continue;
        m_p.reels.flasher[cell]->setPicture(m_p.wilds.picture(m_wildframe));
        if (manySpecials)
            m_p.reels.flasher[cell]->show();
    }
}

} // namespace vexo
