#pragma once

// A drawn reel result and its pays, as plain values.

#include "multiplier.h"
#include "reelmodel.h"

#include <QtGlobal>

#include <array>

namespace vexo {

// What the reel draw books for one spin. Arrays by reel and by payline are indexed from 1.
struct ReelDraw {
    std::array<qint16, kReels + 1> wildcell{};
    std::array<qint16, kReels + 1> scattercell{};
    qint16 specialcount = 0;
    // symbolline[id][line]: the weights of the reels showing symbol id, or the wild, on that line.
    std::array<std::array<qint16, kPaylines + 1>, kPayingSymbols + 1> symbolline{};
    // The top in twips at which each strip comes to rest.
    std::array<qint32, kReels + 1> reelpos{};
};

// Books reel n at a stop of 1..22 into the draw.
void bookReel(ReelDraw& draw, int reel, int stop);

ReelDraw drawOf(const std::array<int, kReels>& stops);

struct LinePays {
    qint32 win = 0; // special pay and line pays
    std::array<qint16, kPaylines + 1> winningline{};
    std::array<qint16, kPaylines + 1> matchlength{};
};

// The special pay and the line pays of lines 1..howmanylines.
LinePays evaluatePays(const ReelDraw& draw, int howmanylines, int betperline);

// One spin's result: what the reels show and what it pays. Empty from the start of a spin until its
// draw and evaluation fill it.
struct SpinResult {
    ReelDraw draw;
    LinePays pays;
    MultiplierDraw multiplier; // a free spin's factor, and whether its wilds drew it anew

    // A played line won on `reels` reels or more.
    bool anyLineWon(int reels) const;
};

} // namespace vexo
