#include "pacer.h"

#include "common/ports.h"

#include <QWidget>

namespace vexo {

Pacer::Pacer(Yielder& yielder, Sleeper& sleeper, QWidget& window)
    : m_yielder(yielder), m_sleeper(sleeper), m_window(window)
{
}

void Pacer::yield()
{
    m_yielder.yield();
}

void Pacer::pause(int ms)
{
    m_sleeper.sleep(ms);
}

void Pacer::repaintWindow()
{
    m_window.repaint();
}

void Pacer::repaintWindow(const QRegion& region)
{
    m_window.repaint(region);
}

} // namespace vexo
