#pragma once

#include "game/evententry.h"

namespace vexo {

class GameTimer;
class ImageList;
struct GameState;
struct SpinResult;
struct ReelArea;

// With two or more specials in view every scatter's box cycles through eight colourings.
class ScatterAnimation {
public:
    ScatterAnimation(const SpinResult& result, GameState& state, ReelArea& reels, const ImageList& colourings,
                     GameTimer& Timerscatters, EventEntry& entry);

    void Timerscatters_Timer();

private:
    const SpinResult& m_result;
    GameState& m_st;
    ReelArea& m_reels;
    const ImageList& m_colourings;
    EntryConnections m_connections;
};

} // namespace vexo
