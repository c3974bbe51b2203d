#include "gametimer.h"

namespace vexo {

GameTimer::GameTimer(int intervalMs, std::function<void()> handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler))
{
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_handler(); });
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
        m_handler();
}

} // namespace vexo
