#pragma once

// The frames with which the five strips spin and stop, left to right, each with an overshoot that
// settles back onto its drawn stop.

#include "reelmodel.h"

#include <QtGlobal>

#include <array>
#include <vector>

namespace vexo {

// The reel speeds a player can choose, fastest first.
inline constexpr std::array<qint16, 5> kReelSpeeds = {1, 2, 4, 8, 10};

struct ReelSpeed {
    int step;   // twips per frame
    int extra;  // added to the speed for the pause per frame
    int cycles; // of reels 2 to 5; reel 1 always runs 6
};

// The row of a speed; a speed the table does not know takes the row of speed 1.
ReelSpeed reelSpeedRow(int reelspeed);

// The blocking pause after every frame: reelspeed + extra, held within 0..15 ms.
int framePause(int reelspeed);

struct ReelAnimation {
    // The top in twips of every strip, one entry per frame.
    std::vector<std::array<int, kReels>> frames;
    // Reel n comes to rest (and plays its stop sound) after frame stopAfter[n - 1] (1-based count).
    std::array<int, kReels> stopAfter{};
};

// targets: the drawn tops (-stop x 1875) of reels 1 to 5.
ReelAnimation reelAnimation(const std::array<int, kReels>& targets, int reelspeed);

} // namespace vexo
