#include "commandbutton.h"

#include <QPainter>

namespace vexo {

CommandButton::CommandButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoMousePropagation);
}

void CommandButton::setPicture(const QPixmap& picture)
{
    m_picture.set(picture);
    update();
}

void CommandButton::setPictureFile(const QString& file)
{
    m_picture.setFile(file);
    update();
}

void CommandButton::setPictureIsFace(bool pictureIsFace)
{
    m_pictureIsFace = pictureIsFace;
    update();
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    const bool down = isDown();
    if (m_pictureIsFace) {
        QPixmap face = picture();
        if (down) {
            // Darkened where the picture is drawn only, so that its rounded corners stay clear.
            QPainter shade(&face);
            shade.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            shade.fillRect(face.rect(), QColor(0, 0, 0, 70));
        }
        const QPoint shift = down ? QPoint(1, 1) : QPoint();
        painter.drawPixmap(r.center() - face.rect().center() + shift, face);
        return;
    }
    painter.fillRect(r, palette().button());
    const QPoint shift = down ? QPoint(1, 1) : QPoint();
    if (const QPixmap& shown = picture(); !shown.isNull()) {
        const QPoint at = r.center() - shown.rect().center() + shift;
        painter.drawPixmap(at, shown);
    } else {
        painter.setPen(palette().buttonText().color());
        painter.setFont(font());
        painter.drawText(r.translated(shift), Qt::AlignCenter | Qt::TextWordWrap, text());
    }
    // Bevel: light top and left, dark bottom and right; swapped while held down.
    const QColor light = down ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor dark = down ? QColor(255, 255, 255) : QColor(64, 64, 64);
    painter.setPen(light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace vexo
