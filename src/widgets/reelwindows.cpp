#include "reelwindows.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vexo {

CellPicture::CellPicture(ReelWindows& windows, const QRect& place) : m_windows(windows), m_place(place) {}

void CellPicture::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    if (m_shown)
        m_windows.update(m_place);
}

void CellPicture::setVisible(bool visible)
{
    if (visible == m_shown)
        return;
    m_shown = visible;
    m_windows.update(m_place);
}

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
    const int moved = top - r.top;
    if (moved == 0)
        return;
    r.top = top;
    // A picture over a cell stays where it is while the strip beneath it moves: no copying then.
    if (!isVisible() || std::abs(moved) >= r.window.height() || coveredInPart(r.window)) {
        m_moved += r.window;
        update(r.window);
        return;
    }
    // What the window shows moves with its strip (the windowing system copies it): only the rows it
    // uncovers are painted.
    scroll(0, moved, r.window);
    m_scrolled += r.window;
    m_moved += moved > 0 ? QRect(r.window.left(), r.window.top(), r.window.width(), moved)
                         : QRect(r.window.left(), r.window.bottom() + 1 + moved, r.window.width(), -moved);
}

bool ReelWindows::coveredInPart(const QRect& window) const
{
    return std::any_of(m_cellPictures.begin(), m_cellPictures.end(), [&](const auto& picture) {
        return !picture->isHidden() && picture->place().intersects(window);
    });
}

CellPicture* ReelWindows::addCellPicture(const QRect& place)
{
    return m_cellPictures.emplace_back(std::make_unique<CellPicture>(*this, place)).get();
}

void ReelWindows::repaintMoved()
{
    if (!m_moved.isEmpty())
        repaint(std::exchange(m_moved, QRegion()));
}

void ReelWindows::settle()
{
    if (!m_scrolled.isEmpty())
        update(m_scrolled);
}

void ReelWindows::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // A frame of a spin asks for bands of rows in several windows: each is painted on its own.
    for (const QRect& rect : event->region())
        for (const Reel& reel : m_reels)
            if (const QRect area = rect & reel.window; !area.isEmpty())
                paintReel(painter, reel, area);
    for (const auto& picture : m_cellPictures) {
        if (picture->isHidden())
            continue;
        for (const QRect& rect : event->region())
            if (const QRect area = rect & picture->place(); !area.isEmpty()) {
                painter.setClipRect(area);
                painter.drawPixmap(picture->place().topLeft(), picture->picture());
            }
    }
    m_moved -= event->region();
    m_scrolled -= event->region();
}

void ReelWindows::paintReel(QPainter& painter, const Reel& reel, const QRect& area) const
{
    // Only the cells in the area are drawn, straight from the pictures; what no picture covers is black.
    const int stripTop = reel.window.top() + reel.top;
    const int count = m_pictures ? static_cast<int>(reel.cells.size()) : 0;
    const int stripBottom = stripTop + count * m_cellHeight;
    const int first = std::max((area.top() - stripTop) / m_cellHeight, 0);
    const int last = std::min((area.bottom() - stripTop) / m_cellHeight, count - 1);
    painter.setClipRect(area);
    for (int cell = first; cell <= last; ++cell) {
        const QRect place(reel.window.left(), stripTop + cell * m_cellHeight, reel.window.width(),
                          m_cellHeight);
        const QPixmap& picture = m_pictures->at(reel.cells[cell]).get();
        if (picture.hasAlphaChannel() || !QRect(place.topLeft(), picture.size()).contains(place))
            painter.fillRect(place, Qt::black);
        painter.drawPixmap(place.topLeft(), picture);
    }
    const QRect above(area.left(), area.top(), area.width(), stripTop - area.top());
    const QRect below(area.left(), stripBottom, area.width(), area.bottom() + 1 - stripBottom);
    for (const QRect& uncovered : {above, below})
        if (!uncovered.isEmpty())
            painter.fillRect(uncovered & area, Qt::black);
}

} // namespace vexo
