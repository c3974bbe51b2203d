#pragma once

#include "game/evententry.h"
#include "game/spinwatcher.h"

#include <QtGlobal>

namespace vexo {

class GameTimer;
class Machine;
class Pacer;
class PaylineSegments;
struct ReelArea;

// The winning paylines take turns, five ticks each: the line's segments, its marker and the boxes over
// its winning cells blink together. Every result's show has the flash; the next spin, a coin insertion,
// the gamble and the exit end it, and the payline view pauses it until the player is back.
class LineFlash final : public SpinWatcher {
public:
    // The parts of the main window it works on.
    struct Parts {
        const Machine& machine;
        ReelArea& reels;
        PaylineSegments& segments;
        Pacer& pacer;
        const SpinResult& shown;
        GameTimer& tmrlineflash;
        EventEntry& entry;
    };
    explicit LineFlash(const Parts& parts);

    void tmrlineflash_Timer();

    // A refused spin's flash goes on, from the lowest winning line again.
    void paidSpinPressed() override;
    void showStopped() override;
    void reelsReset() override;
    void resultShown(const SpinResult& result) override;
    void spinUnlocked() override;
    void showPaused(Pause by) override;
    void showResumed(Pause by) override;
    void reelsPutAway() override;
    void linesChosen() override;
    void coinsDropping() override;

private:
    void showMarker(int line, bool shown);
    void stop();
    // The window's loops over the line markers (a spin's reset and its unlock, a choice of lines) leave
    // the blink phase past lit: the next tick is an unlit one, and the turn goes on from there.
    void afterMarkerLoop();

    Parts m_p;
    EntryConnections m_connections;

    qint16 m_currentline = 0; // the line whose turn it is; out of 1..lines starts again from line 1
    qint16 m_flashstep = 0;   // the tick of its turn, 1 to 5
    qint16 m_counter = 0;     // the blink phase: 1 on a lit tick, and above 1 counts as 0
    int m_markedLine = 0;     // the line whose marker the last tick set
};

} // namespace vexo
