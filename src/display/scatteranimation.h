#pragma once

#include <QObject>

namespace vexo {

class EventEntry;
class GameTimer;
class ImageList;
struct GameState;
struct ReelArea;

// With two or more specials in view every scatter's box cycles through eight colourings.
class ScatterAnimation {
public:
    ScatterAnimation(GameState& state, ReelArea& reels, const ImageList& colourings, GameTimer& Timerscatters,
                     EventEntry& entry);

    void Timerscatters_Timer();

private:
    GameState& m_st;
    ReelArea& m_reels;
    const ImageList& m_colourings;
    QObject m_connections;
};

} // namespace vexo
