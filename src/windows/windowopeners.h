#pragma once

#include "game/evententry.h"

#include <memory>

namespace vexo {

class AboutVexo;
class Autoplay;
class CoinSlot;
class FrmVexoOptions;
class Machine;
class SoundBank;
class VexoPays;
class WindowHost;
struct Banners;
struct ButtonBar;
struct MenuControls;
struct Ports;

// The menu's About and pay-table buttons and the options button: each opens its secondary window
// modeless over the disabled main window, whose timers keep running.
class WindowOpeners {
public:
    // The parts of the main window it works on.
    struct Parts {
        WindowHost& host;
        Machine& machine;
        const Autoplay& autoplay;
        ButtonBar& bar;
        MenuControls& menu;
        Banners& banners;
        const CoinSlot& coins;
        SoundBank& sounds;
        const Ports& ports;
        EventEntry& entry;
    };
    explicit WindowOpeners(const Parts& parts);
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
    Parts m_p;
    EntryConnections m_connections;
    // Every opening builds a fresh window; the closed one is dropped then, or with the openers.
    std::unique_ptr<FrmVexoOptions> m_options;
    std::unique_ptr<AboutVexo> m_about;
    std::unique_ptr<VexoPays> m_pays;
};

} // namespace vexo
