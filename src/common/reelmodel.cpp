/*
 * Holds the reel game's fixed tables and answers lookups on them by 1-based reel, row, payline,
 * strip position and cell. Two derived tables are built at compile time by constexpr constructors.
 * The first inverts the payline table into the lines through each reel's row. The second gives,
 * for every possible weight sum, the set of reels it stands for and the run from reel 1 it pays
 * as. Every one of the 32 reel subsets has a sum of its own, so one number per symbol and line
 * carries exactly which reels matched.
 */
#include "reelmodel.h"

namespace vexo {
namespace {

using enum Symbol;

// Row r - 1 is reel r, and entry p - 1 is position p, as stripSymbol reads them.
constexpr Symbol kStrips[kReels][kStripLength] = {
    {fifties, jack,     king,  nine,    van,  jack,    guitar, nine, queen, waitress, nine, dancers,
     jack,    waitress, queen, jukebox, jack, fifties, king,   van,  king,  hippie,   nine, van},
    {nine, peace,   king, queen, nine, jack,    queen, waitress, dancers, guitar,   fifties, queen,
     jack, jukebox, king, nine,  van,  jukebox, queen, jack,     hippie,  waitress, nine,    guitar},
    {dancers, nine, queen, van,    fifties, jack,    guitar, van,    waitress, fifties, peace,   nine,
     van,     jack, queen, guitar, hippie,  jukebox, nine,   guitar, jack,     king,    fifties, nine},
    {guitar, fifties, waitress, king, nine, waitress, dancers, guitar, fifties, queen, peace, jack,
     nine,   king,    van,      nine, jack, hippie,   jukebox, nine,   guitar,  queen, van,   fifties},
    {nine,  van,     king, queen, fifties, guitar,  jack,   hippie,   dancers, guitar, nine, waitress,
     queen, fifties, jack, van,   guitar,  jukebox, hippie, waitress, king,    jack,   nine, van},
};

// Cells 1 and 26 to 29 of each picture strip, seen only while a strip moves or settles.
constexpr Symbol kStripExtras[kReels][5] = {
    {nine, guitar, queen, king, van},       {king, peace, king, queen, jack},
    {van, guitar, queen, van, king},        {dancers, peace, king, guitar, jack},
    {king, queen, hippie, waitress, queen},
};

// Indexed [row - 1][reel - 1]; reels 2 and 4 number upward, so reel 2's top is cell 6 and its
// bottom cell 4.
constexpr int kCellNumbers[kRows][kReels] = {
    {1, 6, 7, 12, 13},
    {2, 5, 8, 11, 14},
    {3, 4, 9, 10, 15},
};

constexpr Row T = Row::top;
constexpr Row M = Row::middle;
constexpr Row B = Row::bottom;

constexpr Row kPaylineRows[kPaylines][kReels] = {
    {M, M, M, M, M}, {T, T, T, T, T}, {B, B, B, B, B}, {T, M, B, M, T}, {B, M, T, M, B},
    {T, T, M, T, T}, {B, B, M, B, B}, {M, T, T, T, M}, {M, B, B, B, M}, {M, M, T, M, M},
    {M, M, B, M, M}, {T, M, M, M, T}, {B, M, M, M, B}, {T, M, T, M, T}, {M, T, M, T, M},
    {B, M, B, M, B}, {M, B, M, B, M}, {T, B, T, B, T}, {B, T, B, T, B}, {M, T, B, T, M},
    {M, B, T, B, M}, {M, T, M, B, M}, {M, B, M, T, M}, {T, T, T, M, B}, {B, B, B, M, T},
};

// Subset sums never collide: the 16 sets without reel 5 give 0 to 31 with gaps, the 16 with its 20
// give 20 to 51, and no value appears in both, so each sum names one set.
constexpr int kWeights[kReels] = {8, 7, 6, 10, 20};

// Indexed by symbol id, so the leading entry only pads id 0.
constexpr const char* kNames[] = {"",    "jack",   "king",     "nine",    "fifties", "guitar", "queen",
                                  "van", "hippie", "waitress", "jukebox", "peace",   "dancers"};

// The inverse of the payline table, built once.
struct RowTables {
    RowList lists[kReels][kRows];
    constexpr RowTables()
    {
        for (int line = 1; line <= kPaylines; ++line) {
            for (int reel = 1; reel <= kReels; ++reel) {
                // Each line is appended to the list of the row it takes on this reel; the lists
                // come out ascending because the outer loop walks the lines in order.
                RowList& list = lists[reel - 1][static_cast<int>(kPaylineRows[line - 1][reel - 1]) - 1];
                list.lines[list.count++] = static_cast<std::uint8_t>(line);
            }
        }
    }
};
constexpr RowTables kRowTables;

// The sum of all five weights, 8 + 7 + 6 + 10 + 20, reached only when every reel matches.
constexpr int kMaxSum = 51;

// For every possible sum: the set of reels it names and the run it pays as, worked out once.
struct SumTable {
    int reels[kMaxSum + 1];
    int runs[kMaxSum + 1];
    constexpr SumTable() : reels{}, runs{}
    {
        // Sums that no subset reaches keep -1; their runs keep the 0 of the initialiser.
        for (int& r : reels)
            r = -1;
        // Bit n of set is reel n + 1, the same layout reelsOfSum hands back.
        for (int set = 0; set < (1 << kReels); ++set) {
            int sum = 0;
            for (int reel = 0; reel < kReels; ++reel)
                if (set & (1 << reel))
                    sum += kWeights[reel];
            reels[sum] = set;
            int run = 0;
            // Counts unbroken reels from reel 1, and a run of one pays nothing. Example: reels 1,
            // 2 and 4 sum 25, set 0b01011, run 2; reels 2 to 5 lack reel 1 and give run 0.
            while (run < kReels && (set & (1 << run)))
                ++run;
            runs[sum] = run >= 2 ? run : 0;
        }
    }
};
constexpr SumTable kSumTable;

} // namespace

const char* symbolName(Symbol s)
{
    return kNames[static_cast<int>(s)];
}

Symbol stripSymbol(int reel, int position)
{
    return kStrips[reel - 1][position - 1];
}

std::array<Symbol, kRows> symbolsAtStop(int reel, int stop)
{
    // A stop of 22 reaches position 24, the strip's last entry.
    return {stripSymbol(reel, stop), stripSymbol(reel, stop + 1), stripSymbol(reel, stop + 2)};
}

Symbol pictureStripCell(int reel, int cell)
{
    if (cell == 1)
        return kStripExtras[reel - 1][0];
    // Cells 2 to 25 show strip positions 1 to 24.
    if (cell <= kStripLength + 1)
        return stripSymbol(reel, cell - 1);
    // Cells 26 to 29 take extras 1 to 4; cell 28, for example, reads index 3.
    return kStripExtras[reel - 1][cell - kStripLength - 1];
}

int cellOf(int reel, Row row)
{
    return kCellNumbers[static_cast<int>(row) - 1][reel - 1];
}

int reelOfCell(int cell)
{
    // Three cells per reel: cells 1 to 3 are reel 1, and cells 13 to 15 are reel 5.
    return (cell - 1) / kRows + 1;
}

Row rowOfCell(int cell)
{
    const int reel = reelOfCell(cell);
    // The row is searched in the reel's column because reels 2 and 4 number upward.
    for (int r = 0; r < kRows; ++r)
        if (kCellNumbers[r][reel - 1] == cell)
            return static_cast<Row>(r + 1);
    return Row::top;
}

Row paylineRow(int line, int reel)
{
    return kPaylineRows[line - 1][reel - 1];
}

std::array<int, kReels> paylineCells(int line)
{
    std::array<int, kReels> cells{};
    for (int reel = 1; reel <= kReels; ++reel)
        cells[reel - 1] = cellOf(reel, paylineRow(line, reel));
    return cells;
}

const RowList& paylinesThrough(int reel, Row row)
{
    return kRowTables.lists[reel - 1][static_cast<int>(row) - 1];
}

int reelWeight(int reel)
{
    return kWeights[reel - 1];
}

int reelsOfSum(int sum)
{
    // Sums outside 0..51 are answered like unmade ones, without reading the table.
    return sum < 0 || sum > kMaxSum ? -1 : kSumTable.reels[sum];
}

int runOfSum(int sum)
{
    return sum < 0 || sum > kMaxSum ? 0 : kSumTable.runs[sum];
}

} // namespace vexo
