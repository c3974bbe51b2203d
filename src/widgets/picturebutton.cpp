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

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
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

} // namespace vexo

namespace vexo {

void PictureButton::changeEvent(QEvent* event)
{
    // A disabled button receives no release: forget the press rather than refuse the next one.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        m_down = false;
    PictureBox::changeEvent(event);
}

} // namespace vexo
