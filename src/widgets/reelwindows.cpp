#include "reelwindows.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace vexo {

ReelWindows::ReelWindows(QWidget* parent, Pictures pictures, int cellHeight, const std::vector<Reel>& reels)
    : QWidget(parent), m_pictures(std::move(pictures)), m_cellHeight(std::max(cellHeight, 1)), m_reels(reels)
{
    // The pointer's moves over the reels are theirs, as over any picture on the window.
    setAttribute(Qt::WA_NoMousePropagation);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    QRect bounds;
    for (const Reel& reel : m_reels)
        bounds |= reel.window;
    setGeometry(bounds);
    QRegion windows;
    for (Reel& reel : m_reels) {
        reel.window.translate(-bounds.topLeft());
        windows += reel.window;
    }
    // Between the windows the parent paints, and no repaint of a window reaches beyond it.
    setMask(windows);
}

QRect ReelWindows::reelWindow(int reel) const
{
    return m_reels.at(reel - 1).window;
}

void ReelWindows::setTop(int reel, int top)
{
    Reel& r = m_reels.at(reel - 1);
    if (r.top == top)
        return;
    r.top = top;
    m_moved += r.window;
    update(r.window);
}

void ReelWindows::repaintMoved()
{
    if (!m_moved.isEmpty())
        repaint(std::exchange(m_moved, QRegion()));
}

void ReelWindows::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    for (const Reel& reel : m_reels)
        if (const QRect area = event->rect() & reel.window; !area.isEmpty())
            paintReel(painter, reel, area);
    m_moved -= event->region();
}

void ReelWindows::paintReel(QPainter& painter, const Reel& reel, const QRect& area) const
{
    // Only the cells in the area are drawn, straight from the pictures; what no cell covers is black.
    const int stripTop = reel.window.top() + reel.top;
    const int count = static_cast<int>(reel.cells.size());
    const int first = std::max((area.top() - stripTop) / m_cellHeight, 0);
    const int last = std::min((area.bottom() - stripTop) / m_cellHeight, count - 1);
    QRegion uncovered(area);
    painter.setClipRect(area);
    for (int cell = first; cell <= last && m_pictures; ++cell) {
        const QRect place(reel.window.left(), stripTop + cell * m_cellHeight, reel.window.width(),
                          m_cellHeight);
        painter.drawPixmap(place.topLeft(), m_pictures->at(reel.cells[cell]).get());
        uncovered -= place;
    }
    for (const QRect& rect : uncovered)
        painter.fillRect(rect, Qt::black);
}

} // namespace vexo
