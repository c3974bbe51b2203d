#pragma once

#include "game/evententry.h"

namespace vexo {

class Autoplay;
class Keyboard;
class Machine;
class Pacer;
class PaylineSegments;
class SoundBank;
struct VexoControls;
struct VexoTimers;

// The payline view: the reels and the button bar are put away, and the pointer over a line marker
// draws that payline across the empty reel area until another marker is hovered or the view is left.
class PaylineView {
public:
    // The parts of the main window it works on.
    struct Parts {
        const Machine& machine;
        const Autoplay& autoplay;
        Keyboard& keyboard;
        VexoControls& controls;
        const VexoTimers& timers;
        PaylineSegments& segments;
        Pacer& pacer;
        SoundBank& sounds;
        EventEntry& entry;
    };
    explicit PaylineView(const Parts& parts);

    // The pointer over an enabled marker; markers are enabled only while the view is open.
    void lin_MouseMove(int Index);
    void viewpaylines_Click();
    void Btnreturn2game_Click();

private:
    Parts m_p;
    EntryConnections m_connections;
};

} // namespace vexo
