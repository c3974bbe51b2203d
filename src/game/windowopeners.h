#pragma once

#include <memory>

namespace vexo {

class AboutVexo;
class FrmVexoOptions;
class Vexo;
class VexoPays;

// The menu's About and pay-table buttons and the options button: each opens its secondary window
// modeless over the disabled main window, whose timers keep running.
class WindowOpeners {
public:
    explicit WindowOpeners(Vexo& vexo);
    ~WindowOpeners();

    void about_Click();
    void mnuviewpaytable_Click();
    void btnoptions_MouseDown();
    void btnoptions_MouseUp();

    // The window of the last opening, open or closed since; null before the first.
    FrmVexoOptions* options() const { return m_options.get(); }
    AboutVexo* aboutWindow() const { return m_about.get(); }
    VexoPays* pays() const { return m_pays.get(); }

private:
    Vexo& m_v;
    // Every opening builds a fresh window; the closed one is dropped then, or with the main window.
    std::unique_ptr<FrmVexoOptions> m_options;
    std::unique_ptr<AboutVexo> m_about;
    std::unique_ptr<VexoPays> m_pays;
};

} // namespace vexo
