#include "scatteranimation.h"

#include "common/spinresult.h"
#include "game/evententry.h"
#include "game/gamestate.h"
#include "game/vexocontrols.h"
#include "widgets/gametimer.h"
#include "widgets/imagelist.h"

namespace vexo {
namespace {
constexpr int kColourings = 8; // the ninth colouring of the list is not part of the cycle
} // namespace

ScatterAnimation::ScatterAnimation(const SpinResult& result, GameState& state, ReelArea& reels,
                                   const ImageList& colourings, GameTimer& Timerscatters, EventEntry& entry)
    : m_result(result), m_st(state), m_reels(reels), m_colourings(colourings), m_connections(entry)
{
    m_connections.on(&Timerscatters, &GameTimer::ticked, [this] { Timerscatters_Timer(); });
}

void ScatterAnimation::Timerscatters_Timer()
{
    GameState& st = m_st;
    if (++st.scatterframe > kColourings)
        st.scatterframe = 1;
    for (int reel = 1; reel <= kReels; ++reel) {
        const int cell = m_result.draw.scattercell[reel];
        if (cell < 1 || cell > kCells || reelOfCell(cell) != reel)
            continue;
        m_reels.flasher[cell]->setPicture(m_colourings.picture(st.scatterframe));
        m_reels.flasher[cell]->show();
    }
}

} // namespace vexo
