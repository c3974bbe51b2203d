/*
 * Sleeps each frame until its due time, one period after the last; without a clock, a plain
 * period.
 */
#include "framepacer.h"

#include "ports.h"

namespace vexo {

FramePacer::FramePacer(Sleeper& sleeper, int periodMs)
    : m_sleeper(sleeper), m_periodMs(periodMs), m_due(sleeper.nowNs())
{
}

void FramePacer::pause()
{
    if (m_due < 0) {
        m_sleeper.sleep(m_periodMs);
        return;
    }
    m_due += qint64(m_periodMs) * 1000000;
    m_sleeper.sleepUntilNs(m_due);
}

} // namespace vexo
