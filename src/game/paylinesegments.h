#pragma once

#include <QColor>
#include <QRegion>

#include <array>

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
class PaylineSegments {
public:
    explicit PaylineSegments(QWidget& surface);

    // Payline 1..25: segments 1..N of its drawing take their ends and colour and are shown or hidden as
    // asked; the segments the line does not use are hidden.
    void draw(int line, bool visible);
    // An opaque child of the surface that hides the segments where it lies while it is shown.
    void liesUnder(const QWidget& cover);
    void hide();
    void paint(QPainter& painter) const;

    // Segment 1..6.
    const LineSegment& operator[](int i) const { return m_segments[i]; }

private:
    QRegion shownArea() const;

    QWidget& m_surface;
    std::array<LineSegment, 7> m_segments{};
    const QWidget* m_cover = nullptr;
};

} // namespace vexo
