#pragma once

#include "game/evententry.h"
#include "game/spinwatcher.h"

#include <QtGlobal>

namespace vexo {

class GameTimer;
class ImageList;
class Machine;
struct ReelArea;

// The wilds of reels 2 to 4 turn in their boxes, 18 pictures forwards and back, in the normal game
// and on the spin that awards a series, until the next spin, the gamble or the exit stops them.
class WildAnimation final : public SpinWatcher {
public:
    // The parts of the main window it works on.
    struct Parts {
        const Machine& machine;
        ReelArea& reels;
        const ImageList& wilds;
        const SpinResult& shown;
        GameTimer& Timer4;
        EventEntry& entry;
    };
    explicit WildAnimation(const Parts& parts);

    void Timer4_Timer();

    void paidSpinPressed() override;
    void showStopped() override;
    void reelsReset() override;
    void resultShown(const SpinResult& result) override;
    void showPaused(Pause by) override;

private:
    Parts m_p;
    EntryConnections m_connections;

    qint16 m_wildtick = 0;  // the tick of the turn forwards and back
    qint16 m_wildframe = 0; // the picture shown
};

} // namespace vexo
