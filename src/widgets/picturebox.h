#pragma once

#include <QPixmap>
#include <QWidget>

namespace vexo {

// A picture on a window or inside another picture box: drawn unscaled from its top left
// (or stretched to the box when asked), never greyed. It takes the pointer's moves itself, so that
// only the bare window beneath counts as the window's surface.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }
    void setStretch(bool stretch);
    void setGround(const QColor& colour); // painted where the picture does not reach

signals:
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
    QColor m_ground;
    bool m_stretch = false;
};

} // namespace vexo
