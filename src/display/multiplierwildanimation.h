#pragma once

#include "game/evententry.h"

namespace vexo {

class GameTimer;
class ImageList;
class Machine;
struct GameState;
struct SpinResult;
struct ReelArea;

// After a winning free spin the wilds in view turn with the sign of the multiplier in force over them.
class MultiplierWildAnimation {
public:
    MultiplierWildAnimation(const Machine& machine, const SpinResult& result, GameState& state,
                            ReelArea& reels, const ImageList& wilds, GameTimer& timerwild, EventEntry& entry);

    void timerwild_Timer();

private:
    void drawBox(int cell);

    const Machine& m_machine;
    const SpinResult& m_result;
    GameState& m_st;
    ReelArea& m_reels;
    const ImageList& m_wilds;
    EntryConnections m_connections;
};

} // namespace vexo
