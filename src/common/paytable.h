#pragma once

#include "reelmodel.h"

#include <QtGlobal>

#include <array>

namespace vexo {

// Line pays in multiples of the bet per line for 2, 3, 4 and 5 of a kind counted from reel 1;
// 0 where a run pays nothing.
struct SymbolPays {
    Symbol symbol;
    std::array<int, 4> pays; // index 0: 2 of a kind ... index 3: 5 of a kind
    constexpr int forRun(int run) const { return run >= 2 && run <= 5 ? pays[run - 2] : 0; }
};

// In the order the evaluation tries the symbols on a line.
inline constexpr std::array<SymbolPays, kPayingSymbols> kPayTable = {{
    {Symbol::guitar, {0, 20, 40, 125}},
    {Symbol::hippie, {0, 300, 600, 1500}},
    {Symbol::jukebox, {0, 100, 250, 800}},
    {Symbol::waitress, {0, 20, 50, 150}},
    {Symbol::fifties, {0, 100, 250, 800}},
    {Symbol::nine, {2, 10, 20, 100}},
    {Symbol::king, {0, 15, 50, 175}},
    {Symbol::queen, {0, 10, 20, 100}},
    {Symbol::van, {0, 50, 75, 150}},
    {Symbol::jack, {0, 5, 20, 100}},
}};

// Specials anywhere in view pay in multiples of the stake: 2 -> 1, 3 -> 5, 4 -> 10, 5 -> 20.
int scatterMultiple(int specialcount);

// Spins added to a series by an award of 3, 4 or 5 specials; 0 below 3.
constexpr int freespinAward(int specialcount)
{
    switch (specialcount) {
    case 3: return 11;
    case 4: return 16;
    case 5: return 21;
    default: return 0;
    }
}
// The free spins that follow the largest first award (five specials): the spin that awards the series
// counts as one of its spins.
inline constexpr int kLongestFirstSeries = freespinAward(5) - 1;

// No spin at this stake can pay more: every played line paying the table's largest run, and five
// specials in view.
qint64 largestSpinWin(int howmanylines, int betperline);

} // namespace vexo
