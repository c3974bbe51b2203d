#pragma once

#include "game/evententry.h"
#include "game/spinwatcher.h"

#include <QtGlobal>

namespace vexo {

class GameTimer;

// How long the reels have rested: the ticks of tmrtick since the clock was last set back, counted only
// while the reels stand still. Autoplay and the free-spin run wait on it before they press the next spin.
class RestClock final : public SpinWatcher {
public:
    // The parts of the main window it works on.
    struct Parts {
        GameTimer& tmrtick;
        EventEntry& entry;
    };
    explicit RestClock(const Parts& parts);

    qint16 ticks() const { return m_tickcount; }
    // Counts again from 0: a spin is pressed, or has ended.
    void restart() { m_tickcount = 0; }

    void tmrtick_Timer();

    void paidSpinPressed() override { restart(); }
    void reelsReset() override;
    void reelsStopped() override;
    void spinEnded() override { restart(); }
    void seriesEnded() override { restart(); }
    void seriesCollected() override { restart(); }

private:
    Parts m_p;
    EntryConnections m_connections;
    qint16 m_tickcount = 0;
};

} // namespace vexo
