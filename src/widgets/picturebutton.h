#pragma once

#include "picturebox.h"

namespace vexo {

// A picture that acts as a button: it raises pressed and released for any mouse button while it is
// enabled. Its game visibility is the visibility of its picture: a hidden picture is the pressed look,
// uncovering the bar painted beneath; the widget itself stays, so the release of the press that hid it
// still arrives, even when the button was disabled meanwhile. A hidden picture takes no new press. A press
// whose release cannot arrive (the widget was hidden, or another window took the release) ends without a
// released signal, with its picture shown.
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
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void endPress();

    bool m_shown = true;
    bool m_down = false;
};

} // namespace vexo
