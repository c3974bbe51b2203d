#pragma once

#include "common/ports.h"

namespace vexo {

// Screen size from the windowing system; mode changes through XRandR on X11. Elsewhere (Wayland,
// offscreen) a change is refused silently and the screen stays as it is.
class XrandrDisplayMode final : public DisplayMode {
public:
    XrandrDisplayMode();
    ~XrandrDisplayMode() override;

    QSize screenSize() const override;
    void change(int width, int height) override;
    void restore() override;

private:
    struct Saved;
    void* m_display = nullptr; // Qt's X connection, when there is one
    Saved* m_saved = nullptr;  // the user's own mode, kept from the first change
};

} // namespace vexo
