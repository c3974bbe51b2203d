#pragma once

#include <QtGlobal>

namespace vexo {

class Rng;

// The free-spin multiplier: 10, 5, 3 or 2, drawn with weights 1, 4, 9 and 11 out of 25.
qint16 drawMultiplier(Rng& rng);

inline constexpr qint16 kLargestMultiplier = 10;

// The last picture of the factor's block of four signs in the wild's image list; 0 for a factor that
// has no sign.
qint16 multiplierSignEnd(int factor);

} // namespace vexo
