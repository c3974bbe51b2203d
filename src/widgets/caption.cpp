/*
 * A frameless caption of blanks skips painting, so its font never loads.
 */
#include "caption.h"

namespace vexo {

void Caption::paintEvent(QPaintEvent* event)
{
    if (frameShape() == QFrame::NoFrame && text().trimmed().isEmpty())
        return;
    QLabel::paintEvent(event);
}

} // namespace vexo
