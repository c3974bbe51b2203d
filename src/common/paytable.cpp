/*
 * Gives the scatter multiple of a count of specials and the bound on one spin's win at a stake.
 */
#include "paytable.h"

#include <algorithm>

namespace vexo {

int scatterMultiple(int specialcount)
{
    switch (specialcount) {
    case 2: return 1;
    case 3: return 5;
    case 4: return 10;
    case 5: return 20;
    default: return 0;
    }
}

qint64 largestSpinWin(int howmanylines, int betperline)
{
    int largestPay = 0;
    for (const SymbolPays& entry : kPayTable)
        for (int pay : entry.pays)
            largestPay = std::max(largestPay, pay);
    // Widened to qint64 before multiplying so large stakes cannot overflow int.
    const qint64 stake = qint64(howmanylines) * betperline;
    return stake * largestPay + stake * scatterMultiple(kReels);
}

} // namespace vexo
