#pragma once

#include "common/spinresult.h"
#include "game/evententry.h"
#include "game/spinwatcher.h"

#include <QtGlobal>

namespace vexo {

class GameTimer;
class ImageList;
struct ReelArea;

// With two or more specials in view every scatter's box cycles through eight colourings.
class ScatterAnimation final : public SpinWatcher {
public:
    // The parts of the main window it works on.
    struct Parts {
        ReelArea& reels;
        const ImageList& colourings;
        GameTimer& Timerscatters;
        EventEntry& entry;
    };
    explicit ScatterAnimation(const Parts& parts);

    void Timerscatters_Timer();

    void paidSpinPressed() override { m_scatterframe = 0; }
    void reelsReset() override { m_result = {}; }
    void resultShown(const SpinResult& result) override;

private:
    Parts m_p;
    EntryConnections m_connections;
    SpinResult m_result; // on show; empty from a reset of the reels
    qint16 m_scatterframe = 0;
};

} // namespace vexo
