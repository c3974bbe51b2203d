#include "multiplierwildanimation.h"

#include "common/machine.h"
#include "common/multiplier.h"
#include "common/spinresult.h"
#include "game/evententry.h"
#include "game/vexocontrols.h"
#include "widgets/gametimer.h"
#include "widgets/imagelist.h"

namespace vexo {
namespace {

constexpr int kWildFrames = 17;

} // namespace

MultiplierWildAnimation::MultiplierWildAnimation(const Parts& parts) : m_p(parts), m_connections(parts.entry)
{
    m_connections.on(&m_p.timerwild, &GameTimer::ticked, [this] { timerwild_Timer(); });
}

void MultiplierWildAnimation::paidSpinPressed()
{
    m_wildbase = m_wildstep = m_wildpicture = 0;
}

void MultiplierWildAnimation::reelsReset()
{
    m_p.timerwild.off();
}

void MultiplierWildAnimation::resultShown(const SpinResult& result)
{
    // A factor drawn anew shows its signs from the first.
    if (result.multiplier.drawn)
        m_wildpicture = multiplierSignEnd(result.multiplier.factor);
    // Only a free spin has a multiplier; the tick decides whether it shows.
    if (m_p.machine.freespinmode())
        m_p.timerwild.on();
}

void MultiplierWildAnimation::timerwild_Timer()
{
    const Machine& machine = m_p.machine;
    if (machine.thiswin() < 1)
        return;
    const int end = multiplierSignEnd(machine.wildmultiplier());
    if (end == 0)
        return;
    m_wildbase = static_cast<qint16>(end);
    if (++m_wildpicture > m_wildbase)
        m_wildpicture = static_cast<qint16>(m_wildbase - 3);
    if (++m_wildstep > kWildFrames)
        m_wildstep = 1;

    const auto wildOn = [this](int reel) {
        const int cell = m_p.shown.draw.wildcell[reel];
        return cell >= 1 && cell <= kCells && reelOfCell(cell) == reel ? cell : 0;
    };
    if (const int cell = wildOn(2))
        drawBox(cell);
    if (const int cell = wildOn(3))
        drawBox(cell);
    // Reel 4's wild shows its sign only beside another special, or when every played line won on three
    // or more reels.
    if (m_p.shown.draw.specialcount < 2)
        for (int line = 1; line <= machine.howmanylines(); ++line)
            if (m_p.shown.pays.matchlength[line] < 3)
                return;
    if (const int cell = wildOn(4))
        drawBox(cell);
}

void MultiplierWildAnimation::drawBox(int cell)
{
    CellPicture* box = m_p.reels.flasher[cell];
    box->show();
    box->setPicture(m_p.wilds.picture(m_wildstep));
    const QPixmap composite = m_p.wilds.overlay(m_wildstep, m_wildpicture);
    if (!composite.isNull())
        box->setPicture(composite);
}

} // namespace vexo
