#pragma once

#include "game/evententry.h"

namespace vexo {

class GameTimer;
class Machine;
class Pacer;
class PaylineSegments;
struct GameState;
struct ReelArea;
struct SpinResult;

// The winning paylines take turns, five ticks each: the line's segments, its marker and the boxes over
// its winning cells blink together.
class LineFlash {
public:
    LineFlash(const Machine& machine, const SpinResult& result, GameState& state, ReelArea& reels,
              PaylineSegments& segments, Pacer& pacer, GameTimer& tmrlineflash, EventEntry& entry);

    void tmrlineflash_Timer();

private:
    void showMarker(int line, bool shown);

    const Machine& m_machine;
    const SpinResult& m_result;
    GameState& m_st;
    ReelArea& m_reels;
    PaylineSegments& m_segments;
    Pacer& m_pacer;
    GameTimer& m_timer;
    EntryConnections m_connections;
    int m_markedLine = 0; // the line whose marker the last tick set
};

} // namespace vexo
