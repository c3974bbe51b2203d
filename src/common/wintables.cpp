/*
 * Maps amounts to win sounds and count-up steps through bound tables, each amount taking the first
 * band whose bound reaches it.
 */
#include "wintables.h"

namespace vexo {
namespace {

struct Band {
    qint64 upTo; // inclusive
    int value;
};

// The win sounds by the largest win each tells; above the last band, Sound::biggestWin.
constexpr Band kWinSounds[] = {
    {0, 0},     {10, 105},  {21, 112},  {30, 113},  {40, 114},  {50, 115},  {100, 117},
    {120, 118}, {150, 119}, {200, 120}, {300, 116}, {600, 122}, {750, 123},
};

constexpr Band kCountupSteps[] = {
    {0, 0},    {100, 10}, {120, 20},  {150, 30},   {200, 40},   {300, 50},
    {450, 80}, {600, 60}, {700, 100}, {1000, 150}, {1500, 200},
};
constexpr int kLargestStep = 500;

// The first match is the right one only while the bounds ascend; amounts of 0 or below fall into
// the first band.
template <int N> int lookup(const Band (&bands)[N], qint64 amount, int above)
{
    for (const Band& band : bands)
        if (amount <= band.upTo)
            return band.value;
    return above;
}

} // namespace

Sound winSound(qint64 thiswin)
{
    // Example: a win of 25 passes bounds 10 and 21 and stops at 30, giving 113; a win of 0 gives
    // 0, Sound::none.
    return static_cast<Sound>(lookup(kWinSounds, thiswin, static_cast<int>(Sound::biggestWin)));
}

int countupStep(qint64 shown)
{
    // Example: 130 shown gives 30; anything above 1500 gives 500.
    return lookup(kCountupSteps, shown, kLargestStep);
}

} // namespace vexo
