#include "picturebutton.h"

#include <QMouseEvent>

namespace vexo {

PictureButton::PictureButton(QWidget* parent) : PictureBox(parent) {}

void PictureButton::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    update();
}

void PictureButton::paintEvent(QPaintEvent* event)
{
    if (m_shown)
        PictureBox::paintEvent(event);
}

bool PictureButton::event(QEvent* event)
{
    // Qt hands a disabled widget the release of the press it took while enabled, but drops it before
    // any handler: held through a spin's lock, the button would keep its pressed look for good.
    if (event->type() == QEvent::MouseButtonRelease && m_down && !isEnabled()) {
        mouseReleaseEvent(static_cast<QMouseEvent*>(event));
        return true;
    }
    return PictureBox::event(event);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // No other button is down: the last press lost its release to another window (a message box).
    if (m_down && event->buttons() == event->button())
        endPress();
    if (!m_shown || m_down)
        return;
    m_down = true;
    emit pressed();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_down || event->buttons() != Qt::NoButton)
        return;
    m_down = false;
    emit released();
}

void PictureButton::hideEvent(QHideEvent* event)
{
    // A hidden widget gets no release.
    endPress();
    PictureBox::hideEvent(event);
}

void PictureButton::endPress()
{
    if (!m_down)
        return;
    m_down = false;
    setShown(true);
}

} // namespace vexo
