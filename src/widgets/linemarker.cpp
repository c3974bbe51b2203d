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
    // What lies beneath shows through it: the window repaints its place, with whatever else a blink changed
    // there, in one pass rather than a pass of its own for the marker.
    if (QWidget* window = parentWidget())
        window->update(geometry());
    else
        update();
}

void LineMarker::paintEvent(QPaintEvent* event)
{
    if (m_shown)
        PictureBox::paintEvent(event);
}

} // namespace vexo
