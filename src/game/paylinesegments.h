#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>

#include <array>
#include <functional>
#include <vector>

class QPainter;
class QWidget;

namespace vexo {

// One of the six straight segments with which a payline is drawn; end points in the main window's
// scale units.
struct LineSegment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QColor color;
    bool visible = false;
};

// The segments a payline is drawn with, painted on the main window's own surface beneath every child.
// A line flashes several times a second: its smoothed strokes are drawn once, over what the surface
// paints beneath them, and from then on the pixels that drawing left are copied where the line shows.
class PaylineSegments {
public:
    // What the surface paints beneath the line in a band of it.
    using Ground = std::function<void(QPainter&, const QRect&)>;

    PaylineSegments(QWidget& surface, Ground ground);

    // Payline 1..25: segments 1..N of its drawing take their ends and colour and are shown or hidden as
    // asked; the segments the line does not use are hidden.
    void draw(int line, bool visible);
    // An opaque child of the surface that hides the segments where it lies while it is shown.
    void liesUnder(const QWidget& cover);
    // No line shows, and the pixels kept for the lines shown so far are let go.
    void hide();
    // Over the ground already painted in the region.
    void paint(QPainter& painter, const QRegion& region);
    // Where paint() covers the ground with the surface's own pixels, the ground painted with the line, so
    // the ground need not be painted there first.
    QRegion coveredArea() const;

    // Segment 1..6.
    const LineSegment& operator[](int i) const { return m_segments[i]; }

private:
    // A piece of a line's strokes: what the drawing left in a rectangle of the surface.
    struct Piece {
        QRect place;
        QImage pixels;
    };
    struct Drawn {
        QRegion area;      // what the strokes may touch
        QRegion uncovered; // of it, what the cover leaves
        std::vector<Piece> pieces;
    };

    bool lineShown() const;
    bool copiesPieces() const;
    QRegion shownArea() const;
    void stroke(QPainter& painter) const;
    // The shown line's, drawn the first time they are asked for.
    const std::vector<Piece>& pieces();

    QWidget& m_surface;
    Ground m_ground;
    int m_line = 0; // whose segments these are
    std::array<LineSegment, 7> m_segments{};
    // By line: its area from its first draw, its pieces from its first paint until the lines are hidden.
    std::array<Drawn, 26> m_drawn{};
    const QWidget* m_cover = nullptr;
};

} // namespace vexo
