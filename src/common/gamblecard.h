#pragma once

namespace vexo {

// The cards of the gamble: 1 Hearts, 2 Clubs, 3 Diamonds, 4 Spades; Hearts and Diamonds are red.
inline constexpr int kSuits = 4;

// A gamble bet: on a colour it doubles the amount at risk, on a suit it quadruples it.
enum class GambleStake { red, black, suit };

int stakeFactor(GambleStake stake);

// Whether the drawn card wins the bet; `suit` counts only for a bet on a suit.
bool cardWins(GambleStake stake, int suit, int card);

} // namespace vexo
