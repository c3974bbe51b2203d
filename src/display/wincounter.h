#pragma once

#include "game/evententry.h"
#include "game/spinwatcher.h"

#include <QtGlobal>

namespace vexo {

class FreeSpins;
class GameTimer;
class Machine;
class Pacer;
struct Banners;
struct TopDisplay;

// The win meter counts a paid win up in growing steps; in a series it shows the totals at once and
// hands over to the free-spin run.
class WinCounter final : public SpinWatcher {
public:
    // The parts of the main window it works on.
    struct Parts {
        const Machine& machine;
        TopDisplay& meters;
        Banners& banners;
        GameTimer& Timerwincounter;
        FreeSpins& series;
        Pacer& pacer;
        EventEntry& entry;
    };
    explicit WinCounter(const Parts& parts);

    void Timerwincounter_Timer();

    void paidSpinPressed() override;
    void showStopped() override;
    void resultShown(const SpinResult& result) override;
    void spinEnded() override;
    void seriesAwarded() override;
    void seriesCollected() override;
    void showPaused(Pause by) override;

private:
    // Nothing is left to count: a series total stands in the meter.
    void forget();

    Parts m_p;
    EntryConnections m_connections;
    qint32 m_wincounted = 0; // shown so far
    qint16 m_winstep = 0;    // added at the next tick
};

} // namespace vexo
