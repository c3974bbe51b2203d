#include "linemarker.h"

namespace vexo {

LineMarker::LineMarker(QWidget* parent) : PictureBox(parent)
{
    // The pointer passing over a marker, no button held, shows its line in the pay-line view.
    setMouseTracking(true);
}

void LineMarker::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
    update();
}

void LineMarker::paintEvent(QPaintEvent* event)
{
    if (m_shown)
        PictureBox::paintEvent(event);
}

} // namespace vexo
