#pragma once

#include "game/evententry.h"

namespace vexo {

class Machine;
class Pacer;
class PaylineSegments;
class SoundBank;
class SpinWatcher;
struct VexoControls;

// The payline view: the reels and the button bar are put away, and the pointer over a line marker
// draws that payline across the empty reel area until another marker is hovered or the view is left.
// The show of the result, autoplay and the keys hear it pause and resume.
class PaylineView {
public:
    // The parts of the main window it works on.
    struct Parts {
        const Machine& machine;
        VexoControls& controls;
        PaylineSegments& segments;
        Pacer& pacer;
        SoundBank& sounds;
        SpinWatcher& watchers;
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
