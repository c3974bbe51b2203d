#pragma once

#include "picturebox.h"

namespace vexo {

// A payline's marker beside the reels. It blinks with its line several times a second while a win is
// on screen, so it blinks without leaving the window's widget tree: switched off, it paints nothing and
// lets the pointer through to what lies beneath, as a hidden widget would. (A child widget shown again
// asks the X server where the pointer is, a round trip that would be most of a blink's cost.)
class LineMarker : public PictureBox {
    Q_OBJECT
public:
    explicit LineMarker(QWidget* parent = nullptr);

    void setShown(bool shown);
    bool isShown() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_shown = true;
};

} // namespace vexo
