/*
 * Paints a column of equal cells, each a picture of a shared set picked by the cell's index, over
 * black; setCells replaces both and schedules a repaint.
 */
#include "reelstrip.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace vexo {

ReelStrip::ReelStrip(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void ReelStrip::setCells(Pictures pictures, const QVector<int>& cells)
{
    m_pictures = std::move(pictures);
    m_cells = cells;
    update();
}

void ReelStrip::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, Qt::black);
    if (!m_pictures || m_cells.isEmpty())
        return;
    // Cells split the height evenly: at 300 pixels and 3 cells each is 100 high, and an exposed
    // band of rows 150 to 249 draws cells 1 and 2.
    const int cellHeight = height() / static_cast<int>(m_cells.size());
    const int first = std::max(area.top() / cellHeight, 0);
    const int last = std::min(area.bottom() / cellHeight, static_cast<int>(m_cells.size()) - 1);
    for (int cell = first; cell <= last; ++cell)
        painter.drawPixmap(0, cell * cellHeight, m_pictures->at(m_cells[cell]).get());
}

} // namespace vexo
