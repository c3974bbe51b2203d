#include "scatteranimation.h"

#include "game/vexo.h"

namespace vexo {
namespace {
constexpr int kColourings = 8; // the ninth colouring of the list is not part of the cycle
} // namespace

ScatterAnimation::ScatterAnimation(Vexo& vexo) : m_v(vexo) {}

void ScatterAnimation::Timerscatters_Timer()
{
    GameState& st = m_v.st();
    VexoControls& ui = m_v.ui();
    if (++st.scatterframe > kColourings)
        st.scatterframe = 1;
    for (int reel = 1; reel <= kReels; ++reel) {
        const int cell = st.scattercell[reel];
        if (cell < 1 || cell > 15 || reelOfCell(cell) != reel)
            continue;
        ui.flasher[cell]->setPicture(m_v.ImageList1().picture(st.scatterframe));
        ui.flasher[cell]->show();
    }
}

} // namespace vexo
