#include "pacer.h"

#include "common/ports.h"

#include <QCoreApplication>
#include <QEvent>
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

void Pacer::paintChanges()
{
    // Every change asks the window for an update; the request waiting now paints them all, and there is
    // none when a yield has painted them already.
    QCoreApplication::sendPostedEvents(&m_window, QEvent::UpdateRequest);
}

} // namespace vexo
