#pragma once

#include "game/evententry.h"

namespace vexo {

class GameTimer;
class ImageList;
class Machine;
struct GameState;
struct SpinResult;
struct ReelArea;

// The wilds of reels 2 to 4 turn in their boxes, 18 pictures forwards and back, in the normal game
// and on the spin that awards a series.
class WildAnimation {
public:
    WildAnimation(const Machine& machine, const SpinResult& result, GameState& state, ReelArea& reels,
                  const ImageList& wilds, GameTimer& Timer4, EventEntry& entry);

    void Timer4_Timer();

private:
    const Machine& m_machine;
    const SpinResult& m_result;
    GameState& m_st;
    ReelArea& m_reels;
    const ImageList& m_wilds;
    EntryConnections m_connections;
};

} // namespace vexo
