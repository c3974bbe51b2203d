#pragma once

#include "common/ports.h"

#include <memory>

namespace vexo {

class Gamble;
class LineFlash;
class MultiplierWildAnimation;
class PaylineView;
class ScatterAnimation;
class Vexo;
class WildAnimation;
class WindowOpeners;

// The whole game: the main window with its win display, its gamble and the openers of its secondary
// windows, each handed the parts of the main window it works on.
class VexoApp {
public:
    explicit VexoApp(const Ports& ports);
    ~VexoApp();
    VexoApp(const VexoApp&) = delete;
    VexoApp& operator=(const VexoApp&) = delete;

    // Start-up: shows the main window and reads the current player.
    void start();

    Vexo& window() { return *m_window; }
    Gamble& gamble() { return *m_gamble; }
    PaylineView& paylineView() { return *m_paylineView; }
    WindowOpeners& windowOpeners() { return *m_windowOpeners; }

private:
    // Declared first: the parts below refer to it and go before it.
    std::unique_ptr<Vexo> m_window;
    std::unique_ptr<LineFlash> m_lineFlash;
    std::unique_ptr<ScatterAnimation> m_scatterAnimation;
    std::unique_ptr<WildAnimation> m_wildAnimation;
    std::unique_ptr<MultiplierWildAnimation> m_multiplierWild;
    std::unique_ptr<PaylineView> m_paylineView;
    std::unique_ptr<Gamble> m_gamble;
    std::unique_ptr<WindowOpeners> m_windowOpeners;
};

} // namespace vexo
