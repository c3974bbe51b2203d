#pragma once

#include "common/machine.h"
#include "common/ports.h"
#include "common/soundbank.h"
#include "game/evententry.h"
#include "game/spinwatcher.h"

#include <memory>

namespace vexo {

class Autoplay;
class CoinSlot;
class FreeSpins;
class Gamble;
class Keyboard;
class LineFlash;
class LinesAndBets;
class MultiplierWildAnimation;
class Pacer;
class PaylineView;
class RestClock;
class ScatterAnimation;
class SpinChain;
class Vexo;
class WildAnimation;
class WinCounter;
class WindowOpeners;

// The whole game: the machine, the main window, and the parts that play on it, each handed the parts
// of the window and the other parts it works with, by name.
class VexoApp {
public:
    explicit VexoApp(const Ports& ports);
    ~VexoApp();
    VexoApp(const VexoApp&) = delete;
    VexoApp& operator=(const VexoApp&) = delete;

    // Start-up: shows the main window and reads the current player.
    void start();
    // Every event of the game enters through here.
    template <typename F> void handle(F&& handler) { m_entry.handle(std::forward<F>(handler)); }
    // A request to end from the system or the desktop session: the exit, without waiting for the player
    // to answer an open message box.
    void terminate();

    Vexo& window() { return *m_window; }
    Machine& machine() { return m_machine; }
    Pacer& pacer() { return *m_pacer; }
    SpinChain& spin() { return *m_spin; }
    FreeSpins& freeSpins() { return *m_freeSpins; }
    Autoplay& autoplay() { return *m_autoplay; }
    RestClock& restClock() { return *m_restClock; }
    Keyboard& keyboard() { return *m_keyboard; }
    LinesAndBets& linesAndBets() { return *m_linesAndBets; }
    Gamble& gamble() { return *m_gamble; }
    PaylineView& paylineView() { return *m_paylineView; }
    WindowOpeners& windowOpeners() { return *m_windowOpeners; }
    // The parts that watch the game, as the parts of play tell them its moments.
    SpinWatchers& watchers() { return m_watchers; }

private:
    const Ports m_ports;
    Machine m_machine;
    SoundBank m_sounds;
    EventEntry m_entry;
    // The parts that watch the game, as the parts of play tell them its moments.
    SpinWatchers m_watchers;
    // The window goes after every part that refers to it.
    std::unique_ptr<Vexo> m_window;
    std::unique_ptr<Pacer> m_pacer;
    std::unique_ptr<Keyboard> m_keyboard;
    std::unique_ptr<RestClock> m_restClock;
    std::unique_ptr<Autoplay> m_autoplay;
    std::unique_ptr<FreeSpins> m_freeSpins;
    std::unique_ptr<WinCounter> m_winCounter;
    std::unique_ptr<LineFlash> m_lineFlash;
    std::unique_ptr<ScatterAnimation> m_scatterAnimation;
    std::unique_ptr<WildAnimation> m_wildAnimation;
    std::unique_ptr<MultiplierWildAnimation> m_multiplierWild;
    std::unique_ptr<SpinChain> m_spin;
    std::unique_ptr<LinesAndBets> m_linesAndBets;
    std::unique_ptr<CoinSlot> m_coinSlot;
    std::unique_ptr<PaylineView> m_paylineView;
    std::unique_ptr<Gamble> m_gamble;
    std::unique_ptr<WindowOpeners> m_windowOpeners;
};

} // namespace vexo
