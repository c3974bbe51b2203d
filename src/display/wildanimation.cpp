#include "wildanimation.h"

#include "game/vexo.h"

namespace vexo {
namespace {
constexpr int kFrames = 18;
constexpr int kCycleTicks = 35;
} // namespace

WildAnimation::WildAnimation(Vexo& vexo) : m_v(vexo) {}

void WildAnimation::Timer4_Timer()
{
    GameState& st = m_v.st();
    VexoControls& ui = m_v.ui();
    const bool manySpecials = st.specialcount >= 2;
    // From the first free spin on, the multiplied wild has the boxes.
    if (manySpecials && m_v.machine().freespinsplayed() >= 2)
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

    const bool paint = manySpecials || m_v.machine().freespinstotal() < 1;
    if (!paint)
        return;
    for (int reel = 2; reel <= 4; ++reel) {
        const int cell = st.wildcell[reel];
        if (cell < 1 || cell > 15 || reelOfCell(cell) != reel)
            continue;
        ui.flasher[cell]->setPicture(m_v.ImageList2().picture(st.wildframe));
        if (manySpecials)
            ui.flasher[cell]->show();
    }
}

} // namespace vexo
