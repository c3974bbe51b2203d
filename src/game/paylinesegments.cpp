#include "paylinesegments.h"

#include "common/paylinedrawing.h"
#include "widgets/look.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

#include <malloc.h>

namespace vexo {
namespace {

constexpr int kPenWidth = 10;
// A segment's stroke is covered by rectangles along it of about this length: the pixels a slanting line
// is drawn with are a narrow band of its bounding box.
constexpr double kPieceLength = 32;

QPointF from(const LineSegment& s)
{
    return {scaleX(s.x1), scaleY(s.y1)};
}

QPointF to(const LineSegment& s)
{
    return {scaleX(s.x2), scaleY(s.y2)};
}

// What a segment's stroke may touch, its round caps and smoothed edges included: the stroke of each
// piece of the segment lies within the piece's bounds widened by half the pen, and a pixel more.
std::vector<QRect> strokeArea(const LineSegment& s)
{
    constexpr double margin = kPenWidth / 2.0 + 1;
    const QPointF a = from(s);
    const QPointF b = to(s);
    const int pieces = std::max(
        1, int(std::ceil(std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())) / kPieceLength)));
    std::vector<QRect> area;
    for (int i = 0; i < pieces; ++i) {
        const QPointF start = a + (b - a) * (double(i) / pieces);
        const QPointF end = a + (b - a) * (double(i + 1) / pieces);
        area.push_back(
            QRectF(start, end).normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect());
    }
    return area;
}

} // namespace

PaylineSegments::PaylineSegments(QWidget& surface, Ground ground)
    : m_surface(surface), m_ground(std::move(ground))
{
}

void PaylineSegments::liesUnder(const QWidget& cover)
{
    m_cover = &cover;
}

void PaylineSegments::draw(int line, bool visible)
{
    const PaylineDrawing& drawing = paylinedrawing(line);
    const QColor colour(drawing.red, drawing.green, drawing.blue);
    const QRegion changed = shownArea();
    m_line = line;
    for (int i = 1; i <= kSegments; ++i) {
        LineSegment& segment = m_segments[i];
        if (i <= drawing.count) {
            const Segment& s = drawing.segments[i - 1];
            segment = {s.x1, s.y1, s.x2, s.y2, colour, visible};
        } else {
            segment.visible = false;
        }
    }
    Drawn& drawn = m_drawn[line];
    if (drawn.area.isEmpty()) {
        for (int i = 1; i <= drawing.count; ++i)
            for (const QRect& piece : strokeArea(m_segments[i]))
                drawn.area += piece;
        // The cover stands still: only whether it is shown changes.
        drawn.uncovered = drawn.area;
        if (m_cover)
            drawn.uncovered -= m_cover->mask().isEmpty() ? QRegion(m_cover->geometry())
                                                         : m_cover->mask().translated(m_cover->pos());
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
    // The show of the lines drawn so far has ended (a new spin, the payline view opened or left): their
    // pieces are drawn again when they next show, rather than kept for good (2.8 MB for all 25 lines). Their
    // pages go back to the system, which the allocator would keep among the pages still in use.
    bool letGo = false;
    for (Drawn& drawn : m_drawn) {
        letGo = letGo || !drawn.pieces.empty();
        drawn.pieces = {};
    }
    if (letGo)
        malloc_trim(0);
}

bool PaylineSegments::lineShown() const
{
    // A line's segments are shown and hidden together.
    return m_line >= 1 && m_segments[1].visible;
}

QRegion PaylineSegments::shownArea() const
{
    if (!lineShown())
        return {};
    // Beneath the cover, while it is shown, the line does not show: what is painted there is left alone.
    const Drawn& drawn = m_drawn[m_line];
    return m_cover && m_cover->isVisible() ? drawn.uncovered : drawn.area;
}

void PaylineSegments::stroke(QPainter& painter) const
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

const std::vector<PaylineSegments::Piece>& PaylineSegments::pieces()
{
    Drawn& drawn = m_drawn[m_line];
    if (!drawn.pieces.empty())
        return drawn.pieces;
    // The surface as it is painted with the line shown, in the format of the window's own, over the bounds
    // of the line's area alone: the strokes blend with the ground as they do on the window, and a whole
    // window's image (2 MB) would be made for the pixels of a few pieces.
    const QRect bounds = drawn.area.boundingRect();
    QImage surface(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&surface);
    painter.translate(-bounds.topLeft());
    m_ground(painter, bounds);
    painter.setClipping(false);
    stroke(painter);
    painter.end();
    for (int i = 1; i <= kSegments; ++i)
        if (m_segments[i].visible)
            for (const QRect& place : strokeArea(m_segments[i])) {
                // The ground is opaque: the pixels are copied as they are, not blended.
                QImage pixels = surface.copy(place.translated(-bounds.topLeft()));
                pixels.reinterpretAsFormat(QImage::Format_RGB32);
                drawn.pieces.push_back({place, std::move(pixels)});
            }
    return drawn.pieces;
}

bool PaylineSegments::copiesPieces() const
{
    // On a surface of more pixels than its size the strokes are drawn there: the copies would not fit.
    return m_surface.devicePixelRatioF() == 1.0;
}

QRegion PaylineSegments::coveredArea() const
{
    return copiesPieces() ? shownArea() : QRegion();
}

void PaylineSegments::paint(QPainter& painter, const QRegion& region)
{
    if (!lineShown())
        return;
    if (!copiesPieces()) {
        painter.setClipRegion(region);
        stroke(painter);
        return;
    }
    painter.setClipping(false);
    for (const Piece& piece : pieces())
        for (const QRect& band : region)
            if (const QRect shown = band & piece.place; !shown.isEmpty())
                painter.drawImage(shown.topLeft(), piece.pixels, shown.translated(-piece.place.topLeft()));
}

} // namespace vexo
