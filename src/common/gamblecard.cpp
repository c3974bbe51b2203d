/*
 * Settles gamble bets on a drawn card: a colour bet pays double and a suit bet quadruple, cards 1
 * and 3 counting red.
 */
#include "gamblecard.h"

namespace vexo {
namespace {

bool isRed(int card)
{
    return card == 1 || card == 3;
}

} // namespace

int stakeFactor(GambleStake stake)
{
    return stake == GambleStake::suit ? 4 : 2;
}

bool cardWins(GambleStake stake, int suit, int card)
{
    switch (stake) {
    case GambleStake::red: return isRed(card);
    case GambleStake::black: return !isRed(card);
    case GambleStake::suit: return card == suit;
    }
    return false;
}

} // namespace vexo
