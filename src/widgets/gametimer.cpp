/*
 * Forwards a precise QTimer's timeouts as ticked; the timer's own active state is the only on/off
 * flag, which on, off, isOn and tickNow all read.
 */
#include "gametimer.h"

namespace vexo {

GameTimer::GameTimer(int intervalMs, QObject* parent) : QObject(parent)
{
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &GameTimer::ticked);
}

void GameTimer::on()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void GameTimer::off()
{
    m_timer.stop();
}

void GameTimer::tickNow()
{
    if (m_timer.isActive())
        emit ticked();
}

} // namespace vexo
