#pragma once

#include "game/evententry.h"
#include "game/spinwatcher.h"

#include <QtGlobal>

namespace vexo {

class GameTimer;
class Keyboard;
class Machine;
class MessageBox;
class Pacer;
class RestClock;
class SettingsStore;
struct ButtonBar;

// Autoplay repeats spins at the current bet, each once the reels have rested a while, until it is
// switched off or a spin is refused. A series and the payline view pause it.
class Autoplay final : public SpinWatcher {
public:
    // The parts of the main window it works on.
    struct Parts {
        const Machine& machine;
        ButtonBar& bar;
        GameTimer& tmrautospin;
        RestClock& rest;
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

    void autoplayon_MouseDown();
    void autoplayon_MouseUp();
    void autoplayoff_MouseDown();
    void autoplayoff_MouseUp();
    void tmrautospin_Timer();

    void reelsStopped() override;
    void seriesAwarded() override;
    void seriesEnded() override;
    void seriesCollected() override;
    void showPaused(Pause by) override;
    void showResumed(Pause by) override;

private:
    static constexpr qint16 kOn = 10;

    Parts m_p;
    EntryConnections m_connections;
    qint16 m_autoplaymode = 0; // 10 on, 0 off
    short m_noticeshown = 0;
};

} // namespace vexo
