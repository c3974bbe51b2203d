#pragma once

#include "game/evententry.h"
#include "game/spinwatcher.h"

#include <QtGlobal>

namespace vexo {

class GameTimer;
class ImageList;
struct ReelArea;

// With two or more specials in view every scatter's box cycles through eight colourings, until the next
// spin, the gamble, the payline view or the exit stops it.
class ScatterAnimation final : public SpinWatcher {
public:
    // The parts of the main window it works on.
    struct Parts {
        ReelArea& reels;
        const ImageList& colourings;
        const SpinResult& shown;
        GameTimer& Timerscatters;
        EventEntry& entry;
    };
    explicit ScatterAnimation(const Parts& parts);

    void Timerscatters_Timer();

    void paidSpinPressed() override { m_scatterframe = 0; }
    void showStopped() override;
    void reelsReset() override;
    void resultShown(const SpinResult& result) override;
    void showPaused(Pause by) override;
    void reelsPutAway() override;

private:
    Parts m_p;
    EntryConnections m_connections;
    qint16 m_scatterframe = 0;
};

} // namespace vexo
