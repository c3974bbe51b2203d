/*
 * Draws the free-spin multiplier from one weighted table, which also gives each factor's
 * sign-block end. freeSpinMultiplier keeps the factor in force unless a wild's condition calls for
 * a draw.
 */
#include "multiplier.h"

#include "ports.h"
#include "spinresult.h"

namespace vexo {
namespace {

struct Multiplier {
    int upTo; // the draw 1..25, inclusive
    qint16 factor;
    qint16 signEnd;
};
// Cumulative bounds: a draw of 9 misses 1 and 5 and stops at 14, factor 3.
constexpr Multiplier kMultipliers[] = {{1, 10, 34}, {5, 5, 30}, {14, 3, 26}, {25, 2, 22}};

} // namespace

qint16 drawMultiplier(Rng& rng)
{
    const int d = rng.draw(25);
    for (const Multiplier& entry : kMultipliers)
        if (d <= entry.upTo)
            return entry.factor;
    return kMultipliers[0].factor;
}

MultiplierDraw freeSpinMultiplier(const SpinResult& result, qint16 inForce, Rng& rng)
{
    const auto& wildcell = result.draw.wildcell;
    MultiplierDraw multiplier{inForce, false};
    const auto draw = [&] { multiplier = {drawMultiplier(rng), true}; };
    if (wildcell[3] > 0 && result.anyLineWon(3))
        draw();
    if (wildcell[4] > 0 && result.anyLineWon(4))
        draw();
    // Also true whenever wildcell[3] is set, so a wild there beside a won line draws twice and the
    // second factor counts.
    if (wildcell[2] > 0 || wildcell[3] > 0 || (wildcell[4] > 0 && result.draw.specialcount > 1))
        draw();
    return multiplier;
}

qint16 multiplierSignEnd(int factor)
{
    for (const Multiplier& entry : kMultipliers)
        if (entry.factor == factor)
            return entry.signEnd;
    return 0;
}

} // namespace vexo
