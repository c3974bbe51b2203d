#pragma once

#include "game/evententry.h"

namespace vexo {

class Machine;
class MessageBox;
class Pacer;
class SettingsStore;
class SpinChain;
struct ButtonBar;
struct GameState;
struct VexoTimers;

// Autoplay repeats spins at the current bet; the tick counter is the clock it waits on.
class Autoplay {
public:
    // The parts of the main window it works on.
    struct Parts {
        const Machine& machine;
        GameState& state;
        ButtonBar& bar;
        const VexoTimers& timers;
        Pacer& pacer;
        SettingsStore& store;
        MessageBox& messages;
        SpinChain& spin;
        EventEntry& entry;
    };
    explicit Autoplay(const Parts& parts);

    void autoplayon_MouseDown();
    void autoplayon_MouseUp();
    void autoplayoff_MouseDown();
    void autoplayoff_MouseUp();
    void tmrautospin_Timer();
    void tmrtick_Timer();

private:
    Parts m_p;
    EntryConnections m_connections;
    short m_noticeshown = 0;
};

} // namespace vexo
