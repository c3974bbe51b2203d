#pragma once

#include "lazypicture.h"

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
    // The picture of an image file, decoded when it is first drawn or asked for.
    void setPictureFile(const QString& file);
    // For a box the first frame shows: its picture file starts decoding on a worker now.
    void decodeInBackground() { m_picture.decodeFileInBackground(); }
    const QPixmap& picture() const { return m_picture.get(); }
    void setStretch(bool stretch);
    void setGround(const QColor& colour); // painted where the picture does not reach
    // From now on shown and hidden together with the owner, a sibling that the picture belongs to.
    void showWith(QWidget* owner);

signals:
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_owner = nullptr;
    LazyPicture m_picture;
    QColor m_ground;
    bool m_stretch = false;
};

} // namespace vexo
