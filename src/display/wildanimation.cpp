#include "wildanimation.h"

#include "common/machine.h"
#include "common/spinresult.h"
#include "game/evententry.h"
#include "game/gamestate.h"
#include "game/vexocontrols.h"
#include "widgets/gametimer.h"
#include "widgets/imagelist.h"

namespace vexo {
namespace {
constexpr int kFrames = 18;
constexpr int kCycleTicks = 35;
} // namespace

WildAnimation::WildAnimation(const Machine& machine, const SpinResult& result, GameState& state,
                             ReelArea& reels, const ImageList& wilds, GameTimer& Timer4, EventEntry& entry)
    : m_machine(machine), m_result(result), m_st(state), m_reels(reels), m_wilds(wilds), m_connections(entry)
{
    m_connections.on(&Timer4, &GameTimer::ticked, [this] { Timer4_Timer(); });
}

void WildAnimation::Timer4_Timer()
{
    GameState& st = m_st;
    const bool manySpecials = m_result.draw.specialcount >= 2;
    // From the first free spin on, the multiplied wild has the boxes.
    if (manySpecials && m_machine.freespinsplayed() >= 2)
        return;

    if (st.wildtick >= kCycleTicks)
        st.wildtick = 0;
    if (st.wildtick >= kFrames)
        --st.wildframe;
    else
        ++st.wildframe;
    if (st.wildframe > kFrames)
        st.wildframe = kFrames;
    ++st.wildtick;

    const bool paint = manySpecials || m_machine.freespinstotal() < 1;
    if (!paint)
        return;
    for (int reel = 2; reel <= 4; ++reel) {
        const int cell = m_result.draw.wildcell[reel];
        if (cell < 1 || cell > kCells || reelOfCell(cell) != reel)
            continue;
        m_reels.flasher[cell]->setPicture(m_wilds.picture(st.wildframe));
        if (manySpecials)
            m_reels.flasher[cell]->show();
    }
}

} // namespace vexo
