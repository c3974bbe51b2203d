#pragma once

#include "picturebox.h"

namespace vexo {

// A picture that acts as a button: it raises pressed and released for any mouse button while it is
// enabled. Its game visibility is the visibility of its picture: a hidden picture is the pressed look,
// uncovering the bar painted beneath; the widget itself stays, so the release of the press that hid it
// still arrives. A hidden picture takes no new press.
class PictureButton : public PictureBox {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setShown(bool shown);
    bool isShown() const { return m_shown; }

signals:
    void pressed();
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool m_shown = true;
    bool m_down = false;
};

} // namespace vexo
