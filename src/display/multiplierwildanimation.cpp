#include "multiplierwildanimation.h"

#include "common/multiplier.h"
#include "game/vexo.h"

namespace vexo {
namespace {

constexpr int kWildFrames = 17;

} // namespace

MultiplierWildAnimation::MultiplierWildAnimation(Vexo& vexo) : m_v(vexo) {}

void MultiplierWildAnimation::timerwild_Timer()
{
    GameState& st = m_v.st();
    const Machine& machine = m_v.machine();
    if (machine.thiswin() < 1)
        return;
    const int end = multiplierSignEnd(machine.wildmultiplier());
    if (end == 0)
        return;
    st.wildbase = static_cast<qint16>(end);
    if (++st.wildpicture > st.wildbase)
        st.wildpicture = static_cast<qint16>(st.wildbase - 3);
    if (++st.wildstep > kWildFrames)
        st.wildstep = 1;

    const auto wildOn = [&st](int reel) {
        const int cell = st.wildcell[reel];
        return cell >= 1 && cell <= 15 && reelOfCell(cell) == reel ? cell : 0;
    };
    if (const int cell = wildOn(2))
        drawBox(cell);
    if (const int cell = wildOn(3))
        drawBox(cell);
    // Reel 4's wild shows its sign only beside another special, or when every played line won on three
    // or more reels.
    if (st.specialcount < 2)
        for (int line = 1; line <= machine.howmanylines(); ++line)
            if (st.matchlength[line] < 3)
                return;
    if (const int cell = wildOn(4))
        drawBox(cell);
}

void MultiplierWildAnimation::drawBox(int cell)
{
    const GameState& st = m_v.st();
    PictureBox* box = m_v.ui().flasher[cell];
    box->show();
    box->setPicture(m_v.ImageList2().picture(st.wildstep));
    const QPixmap composite = m_v.ImageList2().overlay(st.wildstep, st.wildpicture);
    if (!composite.isNull())
        box->setPicture(composite);
}

} // namespace vexo
