#pragma once

#include <QLabel>

namespace vexo {

// A line of text on a window. A caption of blanks draws nothing: it is not laid out in its font, which
// would load that font for nothing (the first frame shows two such captions, each in a face of its own).
class Caption : public QLabel {
    Q_OBJECT
public:
    explicit Caption(QWidget* parent = nullptr) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vexo
