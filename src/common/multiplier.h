#pragma once

#include <QtGlobal>

namespace vexo {

class Rng;
struct SpinResult;

// The free-spin multiplier: 10, 5, 3 or 2, drawn with weights 1, 4, 9 and 11 out of 25.
qint16 drawMultiplier(Rng& rng);

inline constexpr qint16 kLargestMultiplier = 10;

struct MultiplierDraw {
    qint16 factor = 1;
    bool drawn = false;
};

// The factor a free spin's win is booked with. A wild draws a new one when it stands on reel 3 beside
// a line won on three reels or more, on reel 4 beside a line won on four or more, on reel 2 or 3, or on
// reel 4 with another special in view: each of these draws once and the last draw counts. Otherwise
// the factor in force stays.
MultiplierDraw freeSpinMultiplier(const SpinResult& result, qint16 inForce, Rng& rng);

// The last picture of the factor's block of four signs in the wild's image list; 0 for a factor that
// has no sign.
qint16 multiplierSignEnd(int factor);

} // namespace vexo
