#include "picturebox.h"

#include <QPainter>

namespace vexo {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    m_picture.set(picture);
    update();
}

void PictureBox::setPictureFile(const QString& file)
{
    m_picture.setFile(file);
    update();
}

void PictureBox::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void PictureBox::setGround(const QColor& colour)
{
    m_ground = colour;
    setAttribute(Qt::WA_OpaquePaintEvent, colour.isValid() && colour.alpha() == 255);
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_ground.isValid())
        painter.fillRect(rect(), m_ground);
    if (m_stretch)
        painter.drawPixmap(rect(), picture());
    else
        painter.drawPixmap(0, 0, picture());
}

void PictureBox::mouseMoveEvent(QMouseEvent*)
{
    emit mouseMoved();
}

} // namespace vexo
