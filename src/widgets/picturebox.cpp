/*
 * A widget that paints a LazyPicture over an optional ground colour and reports each mouse move as
 * mouseMoved. Through an event filter installed by showWith(), it can also follow a sibling's
 * visibility.
 */
#include "picturebox.h"

#include <QEvent>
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
    // Only a fully opaque ground covers the whole box, letting Qt skip painting what lies beneath;
    // a translucent or absent ground lets it show through.
    setAttribute(Qt::WA_OpaquePaintEvent, colour.isValid() && colour.alpha() == 255);
    update();
}

void PictureBox::showWith(QWidget* owner)
{
    m_owner = owner;
    owner->installEventFilter(this);
    // Starts with the owner's visibility as set relative to its parent, whether or not the window
    // is showing.
    setVisible(owner->isVisibleTo(owner->parentWidget()));
}

bool PictureBox::eventFilter(QObject* watched, QEvent* event)
{
    // These events follow explicit show and hide calls on the owner, not the window's own showing.
    if (watched == m_owner &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        setVisible(event->type() == QEvent::ShowToParent);
    // Events pass on to the owner unchanged.
    return QWidget::eventFilter(watched, event);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_ground.isValid())
        painter.fillRect(rect(), m_ground);
    // Stretched fills the box; otherwise drawn unscaled from the top left and clipped.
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
