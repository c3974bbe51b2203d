#include "commandbutton.h"

#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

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

bool CommandButton::looksDisabled() const
{
    // Only the button or its panel: a window disabled while another window is open keeps its buttons'
    // looks, as the platform's windows do.
    return !isEnabledTo(window());
}

QPixmap CommandButton::shownPicture() const
{
    if (!looksDisabled() || picture().isNull())
        return picture();
    // Greyed as the style greys the picture of any disabled button.
    QStyleOption option;
    option.initFrom(this);
    return style()->generatedIconPixmap(QIcon::Disabled, picture(), &option);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    const bool down = isDown();
    if (m_pictureIsFace) {
        QPixmap face = shownPicture();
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
    if (const QPixmap shown = shownPicture(); !shown.isNull()) {
        const QPoint at = r.center() - shown.rect().center() + shift;
        painter.drawPixmap(at, shown);
    } else {
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        painter.setFont(font());
        if (looksDisabled()) {
            // Etched: a light copy under a grey one.
            painter.setPen(Qt::white);
            painter.drawText(r.translated(1, 1), flags, text());
            painter.setPen(QColor(128, 128, 128));
        } else {
            painter.setPen(palette().buttonText().color());
        }
        painter.drawText(r.translated(shift), flags, text());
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
