#pragma once

#include "game/evententry.h"

#include <QtGlobal>

namespace vexo {

class Keyboard;
class Machine;
class MessageBox;
class Pacer;
class SettingsStore;
struct ButtonBar;
struct VexoTimers;

// Autoplay repeats spins at the current bet until it is switched off or a spin is refused. It keeps the
// tick counter, the clock of the reels' rest that it and the free-spin run wait on.
class Autoplay {
public:
    // The parts of the main window it works on.
    struct Parts {
        const Machine& machine;
        ButtonBar& bar;
        const VexoTimers& timers;
        Pacer& pacer;
        SettingsStore& store;
        MessageBox& messages;
        Keyboard& keyboard;
        EventEntry& entry;
    };
    explicit Autoplay(const Parts& parts);

    bool isOn() const { return m_autoplaymode == kOn; }
    // A spin was refused: autoplay would press again at every tick.
    void end() { m_autoplaymode = 0; }

    // The ticks of tmrtick since the counter was last set back: the reels count as resting from the end
    // of an evaluation.
    qint16 tickcount() const { return m_tickcount; }
    void resetTickcount() { m_tickcount = 0; }

    void autoplayon_MouseDown();
    void autoplayon_MouseUp();
    void autoplayoff_MouseDown();
    void autoplayoff_MouseUp();
    void tmrautospin_Timer();
    void tmrtick_Timer();

private:
    static constexpr qint16 kOn = 10;

    Parts m_p;
    EntryConnections m_connections;
    qint16 m_autoplaymode = 0; // 10 on, 0 off
    qint16 m_tickcount = 0;
    short m_noticeshown = 0;
};

} // namespace vexo
