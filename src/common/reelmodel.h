#pragma once

// The fixed data of the reel game: symbols, strips, cells, paylines, rows and reel weights.
// Reels, rows, paylines and positions are numbered from 1, as the game speaks of them.

#include <array>
#include <cstdint>

namespace vexo {

// Paying symbols carry the ids 1 to 10; the wild and the scatter have none.
enum class Symbol : std::uint8_t {
    jack = 1,
    king,
    nine,
    fifties,
    guitar,
    queen,
    van,
    hippie,
    waitress,
    jukebox,
    peace,  // wild
    dancers // scatter
};

enum class Row : std::uint8_t { top = 1, middle, bottom };

inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kCells = kReels * kRows;
inline constexpr int kStripLength = 24;
inline constexpr int kStops = 22;
inline constexpr int kPaylines = 25;
inline constexpr int kPayingSymbols = 10;
inline constexpr int kCellTwips = 1875;
inline constexpr int kPictureStripCells = 29;

constexpr bool isPaying(Symbol s)
{
    return s >= Symbol::jack && s <= Symbol::jukebox;
}
constexpr bool isSpecial(Symbol s)
{
    return s == Symbol::peace || s == Symbol::dancers;
}
constexpr int symbolId(Symbol s)
{
    return static_cast<int>(s);
}

// The name used for the symbol's picture and in the code.
const char* symbolName(Symbol s);

// The strips as the reel draw books them, position 1 to 24 of reels 1 to 5.
Symbol stripSymbol(int reel, int position);

// Top, middle and bottom symbol of a reel at rest at stop 1..22.
std::array<Symbol, kRows> symbolsAtStop(int reel, int stop);

// What the picture strip of a reel shows in cell 1..29 (cell c + 1 shows strip position c).
Symbol pictureStripCell(int reel, int cell);

// Serpentine cell numbering: down reels 1, 3, 5 and up reels 2, 4.
int cellOf(int reel, Row row);
int reelOfCell(int cell);
Row rowOfCell(int cell);

Row paylineRow(int line, int reel);
std::array<int, kReels> paylineCells(int line);

// The paylines through one row of a reel, ascending; a row list holds at most 11 lines.
struct RowList {
    std::array<std::uint8_t, 11> lines{};
    int count = 0;
};
const RowList& paylinesThrough(int reel, Row row);

int reelWeight(int reel);

// A symbol-line sum names the set of reels showing the symbol on a payline.
// Bit n - 1 of the result is reel n; sums that no subset makes give -1.
int reelsOfSum(int sum);

// The run of reels counted from reel 1 that a sum pays as (2 to 5), 0 when it pays nothing.
int runOfSum(int sum);

} // namespace vexo
