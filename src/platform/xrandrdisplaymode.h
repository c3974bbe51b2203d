#pragma once

#include "common/ports.h"

#include <cstdint>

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
    struct ScreenInfo;
    ScreenInfo screenInfo();

    void* m_connection = nullptr; // Qt's X connection, when there is one
    std::uint32_t m_root = 0;
    unsigned int m_asked = 0; // the screen's sizes, asked for when the game was built; 0 once answered
    Saved* m_saved = nullptr; // the user's own mode, kept from the first change
};

} // namespace vexo
