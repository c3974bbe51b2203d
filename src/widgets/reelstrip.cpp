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

void ReelStrip::setCells(const QVector<QPixmap>& cells)
{
    m_cells = cells;
    m_cellHeight = cells.isEmpty() ? 0 : cells.front().height();
    update();
}

void ReelStrip::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, Qt::black);
    if (m_cellHeight <= 0)
        return;
    const int first = std::max(area.top() / m_cellHeight, 0);
    const int last = std::min(area.bottom() / m_cellHeight, static_cast<int>(m_cells.size()) - 1);
    for (int cell = first; cell <= last; ++cell)
        painter.drawPixmap(0, cell * m_cellHeight, m_cells[cell]);
}

} // namespace vexo
