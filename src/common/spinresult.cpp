/*
 * Turns five reel stops into the sums the pay evaluation reads, then prices each played line from
 * them. bookReel adds a reel's weight under the symbol it shows on every payline through that row,
 * with a wild adding under all ten paying ids. evaluatePays can then recover the matching run of
 * any symbol from its single sum on a line.
 */
#include "spinresult.h"

#include "paytable.h"

namespace vexo {

void bookReel(ReelDraw& draw, int reel, int stop)
{
    const int weight = reelWeight(reel);
    const auto shown = symbolsAtStop(reel, stop);
    for (int r = 0; r < kRows; ++r) {
        const Row row = static_cast<Row>(r + 1);
        const Symbol symbol = shown[r];
        const RowList& lines = paylinesThrough(reel, row);
        // A scatter books no line; a second scatter on the same reel overwrites the cell but is
        // still counted.
        if (symbol == Symbol::dancers) {
            draw.scattercell[reel] = static_cast<qint16>(cellOf(reel, row));
            ++draw.specialcount;
        } else if (symbol == Symbol::peace) {
            for (int i = 0; i < lines.count; ++i)
                for (int id = 1; id <= kPayingSymbols; ++id)
                    draw.symbolline[id][lines.lines[i]] += weight;
            draw.wildcell[reel] = static_cast<qint16>(cellOf(reel, row));
            ++draw.specialcount;
        } else {
            for (int i = 0; i < lines.count; ++i)
                draw.symbolline[symbolId(symbol)][lines.lines[i]] += weight;
        }
    }
    // Example: stop 3 rests at -3 x 1875 = -5625 twips.
    draw.reelpos[reel] = -stop * kCellTwips;
}

ReelDraw drawOf(const std::array<int, kReels>& stops)
{
    ReelDraw draw;
    for (int reel = 1; reel <= kReels; ++reel)
        bookReel(draw, reel, stops[reel - 1]);
    return draw;
}

LinePays evaluatePays(const ReelDraw& draw, int howmanylines, int betperline)
{
    LinePays result;
    // The special pay is scaled by the whole stake, lines times bet per line.
    result.win = scatterMultiple(draw.specialcount) * betperline * howmanylines;
    for (int line = 1; line <= howmanylines; ++line) {
        for (const SymbolPays& entry : kPayTable) {
            // Example: a symbol on reels 1 to 3 of a line sums 8 + 7 + 6 = 21, run 3. When several
            // symbols pay on one line, all their pays add and the last entry's run stays in
            // matchlength.
            const int run = runOfSum(draw.symbolline[symbolId(entry.symbol)][line]);
            const int pay = entry.forRun(run);
            if (pay > 0) {
                result.win += pay * betperline;
                result.winningline[line] = static_cast<qint16>(line);
                result.matchlength[line] = static_cast<qint16>(run);
            }
        }
    }
    return result;
}

bool SpinResult::anyLineWon(int reels) const
{
    for (int line = 1; line <= kPaylines; ++line)
        if (pays.matchlength[line] >= reels)
            return true;
    return false;
}

} // namespace vexo
