#pragma once

#include "lazypicture.h"

#include <QVector>
#include <QWidget>

#include <memory>
#include <vector>

namespace vexo {

// A reel's picture strip: a column of equal cells, each showing one picture of a set the strips share,
// that moves inside its reel window. Only the cells the window lets through are drawn, straight from the
// pictures: no strip picture is ever composed.
class ReelStrip : public QWidget {
    Q_OBJECT
public:
    using Pictures = std::shared_ptr<const std::vector<LazyPicture>>;

    explicit ReelStrip(QWidget* parent = nullptr);

    // Cell c (from the top, from 0) shows (*pictures)[cells[c]]; the cells share the strip's height.
    void setCells(Pictures pictures, const QVector<int>& cells);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Pictures m_pictures;
    QVector<int> m_cells;
};

} // namespace vexo
