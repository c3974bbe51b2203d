#pragma once

#include "lazypicture.h"

#include <QPixmap>
#include <QRegion>
#include <QVector>
#include <QWidget>

#include <memory>
#include <vector>

namespace vexo {

class ReelWindows;

// A picture over a cell of a reel window (a highlight box, a wild turning), painted by the reel windows
// above their strips while it is shown. It is no widget of its own: showing and hiding it, several times
// a second while a win flashes, repaints its cell and nothing more.
class CellPicture {
public:
    CellPicture(ReelWindows& windows, const QRect& place);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool isHidden() const { return !m_shown; }
    // In the reel windows' coordinates.
    QRect place() const { return m_place; }

private:
    ReelWindows& m_windows;
    QRect m_place;
    QPixmap m_picture;
    bool m_shown = false;
};

// The reel windows, each showing its strip of cells at the strip's offset: one widget paints them all,
// and no widget moves during a spin. A new offset shifts what its window shows and leaves only the rows
// it uncovers to paint. The widget covers the windows and nothing else, so the window beneath shows
// between them. The pictures over its cells are placed in its own coordinates.
class ReelWindows : public QWidget {
    Q_OBJECT
public:
    using Pictures = std::shared_ptr<const std::vector<LazyPicture>>;

    struct Reel {
        QRect window;       // on the parent
        QVector<int> cells; // from the top of the strip: the index of each cell's picture
        int top = 0;        // the strip's top in its window
    };

    // Every cell is cellHeight high and shows (*pictures)[cell] from its top left.
    ReelWindows(QWidget* parent, Pictures pictures, int cellHeight, const std::vector<Reel>& reels);

    int reels() const { return static_cast<int>(m_reels.size()); }
    // Reels count from 1; the window in this widget's coordinates.
    QRect reelWindow(int reel) const;
    int top(int reel) const { return m_reels.at(reel - 1).top; }
    void setTop(int reel, int top);
    // Paints at once what the strips moved since the last paint uncovered.
    void repaintMoved();
    // The strips are at rest: what their moves left on the screen is painted once more, as it stands.
    // The windowing system keeps every area a scroll moved until it is painted, and copies it again at
    // each later flush of the window, however little that flush shows.
    void settle();
    // A picture over the cells at place, hidden until shown; it lives as long as the reel windows.
    CellPicture* addCellPicture(const QRect& place);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintReel(QPainter& painter, const Reel& reel, const QRect& area) const;
    bool coveredInPart(const QRect& window) const;

    Pictures m_pictures;
    int m_cellHeight;
    std::vector<Reel> m_reels; // windows in this widget's coordinates
    QRegion m_moved;
    QRegion m_scrolled; // shown by a scroll and not painted since
    std::vector<std::unique_ptr<CellPicture>> m_cellPictures;
};

} // namespace vexo
