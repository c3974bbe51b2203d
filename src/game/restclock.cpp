/*
 * Counts tmrtick ticks while the reels rest, switching the timer off at each reel reset and on
 * again once the reels stop.
 */
#include "restclock.h"

#include "widgets/gametimer.h"

#include <limits>

namespace vexo {

RestClock::RestClock(const Parts& parts) : m_p(parts), m_connections(parts.entry)
{
    m_connections.on(&m_p.tmrtick, &GameTimer::ticked, [this] { tmrtick_Timer(); });
}

void RestClock::tmrtick_Timer()
{
    // Stops at 32767 instead of wrapping to a negative count, so a long rest still reads as long.
    if (m_tickcount < std::numeric_limits<qint16>::max())
        ++m_tickcount;
}

void RestClock::reelsReset()
{
    m_p.tmrtick.off();
}

void RestClock::reelsStopped()
{
    m_p.tmrtick.on();
}

} // namespace vexo
