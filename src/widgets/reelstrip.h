#pragma once

#include <QPixmap>
#include <QVector>
#include <QWidget>

namespace vexo {

// A reel's picture strip: a column of cells, each showing one picture, that moves inside its reel window.
// Only the cells the window lets through are drawn, straight from the pictures: no strip picture is ever
// composed.
class ReelStrip : public QWidget {
    Q_OBJECT
public:
    explicit ReelStrip(QWidget* parent = nullptr);

    // Cell c (from the top, from 0) shows cells[c]; every cell is as high as the first picture.
    void setCells(const QVector<QPixmap>& cells);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVector<QPixmap> m_cells;
    int m_cellHeight = 0;
};

} // namespace vexo
