#include "multiplierwildanimation.h"

#include "common/machine.h"
#include "common/multiplier.h"
#include "common/spinresult.h"
#include "game/evententry.h"
#include "game/gamestate.h"
#include "game/vexocontrols.h"
#include "widgets/gametimer.h"
#include "widgets/imagelist.h"

namespace vexo {
namespace {

constexpr int kWildFrames = 17;

} // namespace

MultiplierWildAnimation::MultiplierWildAnimation(const Machine& machine, const SpinResult& result,
                                                 GameState& state, ReelArea& reels, const ImageList& wilds,
                                                 GameTimer& timerwild, EventEntry& entry)
    : m_machine(machine), m_result(result), m_st(state), m_reels(reels), m_wilds(wilds), m_connections(entry)
{
    m_connections.on(&timerwild, &GameTimer::ticked, [this] { timerwild_Timer(); });
}

void MultiplierWildAnimation::timerwild_Timer()
{
    GameState& st = m_st;
    const Machine& machine = m_machine;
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

    const ReelDraw& draw = m_result.draw;
    const auto wildOn = [&draw](int reel) {
        const int cell = draw.wildcell[reel];
        return cell >= 1 && cell <= kCells && reelOfCell(cell) == reel ? cell : 0;
    };
    if (const int cell = wildOn(2))
        drawBox(cell);
    if (const int cell = wildOn(3))
        drawBox(cell);
    // Reel 4's wild shows its sign only beside another special, or when every played line won on three
    // or more reels.
    if (draw.specialcount < 2)
        for (int line = 1; line <= machine.howmanylines(); ++line)
            if (m_result.pays.matchlength[line] < 3)
                return;
    if (const int cell = wildOn(4))
        drawBox(cell);
}

void MultiplierWildAnimation::drawBox(int cell)
{
    const GameState& st = m_st;
    CellPicture* box = m_reels.flasher[cell];
    box->show();
    box->setPicture(m_wilds.picture(st.wildstep));
    const QPixmap composite = m_wilds.overlay(st.wildstep, st.wildpicture);
    if (!composite.isNull())
        box->setPicture(composite);
}

} // namespace vexo
