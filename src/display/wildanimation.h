#pragma once

#include "common/reelmodel.h"
#include "game/evententry.h"
#include "game/spinwatcher.h"

#include <QtGlobal>

#include <array>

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
    void resultShown(const SpinResult& result) override;

private:
    Parts m_p;
    EntryConnections m_connections;
    // Of the result shown.
    std::array<qint16, kReels + 1> m_wildcell{};
    qint16 m_specialcount = 0;

    qint16 m_wildtick = 0;  // the tick of the turn forwards and back
    qint16 m_wildframe = 0; // the picture shown
};

} // namespace vexo
