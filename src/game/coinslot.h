#pragma once

#include "game/evententry.h"

namespace vexo {

class GameTimer;
class Machine;
class Pacer;
class SoundBank;
class SpinWatcher;
struct Banners;
struct ButtonBar;
struct TopDisplay;

// The coins button (350 coins in a three-second animation) and the notes button (5000 at once).
class CoinSlot {
public:
    // The parts of the main window it works on.
    struct Parts {
        Machine& machine;
        TopDisplay& meters;
        ButtonBar& bar;
        Banners& banners;
        GameTimer& tmrcoins;
        SoundBank& sounds;
        Pacer& pacer;
        SpinWatcher& watchers;
        EventEntry& entry;
    };
    explicit CoinSlot(const Parts& parts);

    // Coins of the coins button are still dropping in.
    bool dropping() const;

    void coinsin_MouseDown();
    void coinsin_MouseUp();
    void notes_MouseDown();
    void notes_MouseUp();
    void tmrcoins_Timer();

private:
    Parts m_p;
    EntryConnections m_connections;
    short m_coinframe = 0;
    short m_cointicks = 0;
};

} // namespace vexo
