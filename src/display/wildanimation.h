#pragma once

#include "common/spinresult.h"
#include "game/evententry.h"
#include "game/spinwatcher.h"

#include <QtGlobal>

namespace vexo {

class GameTimer;
class ImageList;
class Machine;
struct ReelArea;

// The wilds of reels 2 to 4 turn in their boxes, 18 pictures forwards and back, in the normal game
// and on the spin that awards a series.
class WildAnimation final : public SpinWatcher {
public:
    // The parts of the main window it works on.
    struct Parts {
        const Machine& machine;
        ReelArea& reels;
        const ImageList& wilds;
        GameTimer& Timer4;
        EventEntry& entry;
    };
    explicit WildAnimation(const Parts& parts);

    void Timer4_Timer();

    void paidSpinPressed() override;
    void reelsReset() override { m_result = {}; }
    void resultShown(const SpinResult& result) override;

private:
    Parts m_p;
    EntryConnections m_connections;
    SpinResult m_result; // on show; empty from a reset of the reels

    qint16 m_wildtick = 0;  // the tick of the turn forwards and back
    qint16 m_wildframe = 0; // the picture shown
};

} // namespace vexo
