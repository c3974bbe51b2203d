#include "paylinesegments.h"

#include "common/paylinedrawing.h"
#include "widgets/look.h"

#include <QPainter>
#include <QWidget>

namespace vexo {

PaylineSegments::PaylineSegments(QWidget& surface) : m_surface(surface) {}

void PaylineSegments::draw(int line, bool visible)
{
    const PaylineDrawing& drawing = paylinedrawing(line);
    const QColor colour(drawing.red, drawing.green, drawing.blue);
    for (int i = 1; i <= kSegments; ++i) {
        LineSegment& segment = m_segments[i];
        if (i <= drawing.count) {
            const Segment& s = drawing.segments[i - 1];
            segment = {s.x1, s.y1, s.x2, s.y2, colour, visible};
        } else {
            segment.visible = false;
        }
    }
    m_surface.update();
}

void PaylineSegments::hide()
{
    for (int i = 1; i <= kSegments; ++i)
        m_segments[i].visible = false;
    m_surface.update();
}

void PaylineSegments::paint(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 1; i <= kSegments; ++i) {
        const LineSegment& s = m_segments[i];
        if (!s.visible)
            continue;
        painter.setPen(QPen(s.color, 10, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(scaleX(s.x1), scaleY(s.y1)), QPointF(scaleX(s.x2), scaleY(s.y2)));
    }
}

} // namespace vexo
