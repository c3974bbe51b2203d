#pragma once

#include "game/evententry.h"

namespace vexo {

class GameTimer;
class Machine;
class Pacer;
struct Banners;
struct GameState;
struct TopDisplay;

// The win meter counts a paid win up in growing steps; in a series it shows the totals at once and
// hands over to the free-spin run.
class WinCounter {
public:
    // The parts of the main window it works on.
    struct Parts {
        const Machine& machine;
        GameState& state;
        TopDisplay& meters;
        Banners& banners;
        GameTimer& Timerwincounter;
        GameTimer& Timerrespin;
        Pacer& pacer;
        EventEntry& entry;
    };
    explicit WinCounter(const Parts& parts);

    void Timerwincounter_Timer();

private:
    Parts m_p;
    EntryConnections m_connections;
};

} // namespace vexo
