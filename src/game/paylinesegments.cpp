#include "paylinesegments.h"

#include "common/paylinedrawing.h"
#include "widgets/look.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace vexo {
namespace {

constexpr int kPenWidth = 10;

QPointF from(const LineSegment& s)
{
    return {scaleX(s.x1), scaleY(s.y1)};
}

QPointF to(const LineSegment& s)
{
    return {scaleX(s.x2), scaleY(s.y2)};
}

// What a segment's stroke may touch, its round caps and smoothed edges included.
QRect strokeArea(const LineSegment& s)
{
    constexpr double margin = kPenWidth / 2.0 + 1;
    return QRectF(from(s), to(s)).normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

} // namespace

PaylineSegments::PaylineSegments(QWidget& surface) : m_surface(surface) {}

void PaylineSegments::liesUnder(const QWidget& cover)
{
    m_cover = &cover;
}

void PaylineSegments::draw(int line, bool visible)
{
    const PaylineDrawing& drawing = paylinedrawing(line);
    const QColor colour(drawing.red, drawing.green, drawing.blue);
    const QRegion changed = shownArea();
    for (int i = 1; i <= kSegments; ++i) {
        LineSegment& segment = m_segments[i];
        if (i <= drawing.count) {
            const Segment& s = drawing.segments[i - 1];
            segment = {s.x1, s.y1, s.x2, s.y2, colour, visible};
        } else {
            segment.visible = false;
        }
    }
    // A line flashes several times a second: only where it was or is now is painted again.
    m_surface.update(changed + shownArea());
}

void PaylineSegments::hide()
{
    const QRegion changed = shownArea();
    for (int i = 1; i <= kSegments; ++i)
        m_segments[i].visible = false;
    m_surface.update(changed);
}

QRegion PaylineSegments::shownArea() const
{
    QRegion area;
    for (int i = 1; i <= kSegments; ++i)
        if (m_segments[i].visible)
            area += strokeArea(m_segments[i]);
    // Beneath the cover, while it is shown, the line does not show: what is painted there is left alone.
    if (m_cover && m_cover->isVisible())
        area -= m_cover->mask().isEmpty() ? QRegion(m_cover->geometry())
                                          : m_cover->mask().translated(m_cover->pos());
    return area;
}

void PaylineSegments::paint(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 1; i <= kSegments; ++i) {
        const LineSegment& s = m_segments[i];
        if (!s.visible)
            continue;
        painter.setPen(QPen(s.color, kPenWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(from(s), to(s));
    }
}

} // namespace vexo
