#pragma once

#include "game/evententry.h"

namespace vexo {

class GameTimer;
class ImageList;
class Machine;
class Pacer;
class SpinWatcher;
struct ButtonBar;
struct ReelArea;

// The line buttons, the bet faces and the timer that shows the pressed faces again.
class LinesAndBets {
public:
    // The parts of the main window it works on.
    struct Parts {
        Machine& machine;
        ReelArea& reels;
        ButtonBar& bar;
        GameTimer& tmrshowbuttons;
        const ImageList& linepics;
        Pacer& pacer;
        SpinWatcher& watchers;
        EventEntry& entry;
    };
    explicit LinesAndBets(const Parts& parts);

    void payline_MouseDown(int Index);
    void payline_MouseUp(int Index);
    void pplay_MouseDown(int Index);
    void pplay_MouseUp(int Index);
    void tmrshowbuttons_Timer();

private:
    Parts m_p;
    EntryConnections m_connections;
};

} // namespace vexo
