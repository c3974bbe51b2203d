#pragma once

// The choices of the button bar: the lines a line button plays and the bet per line of each bet face,
// which is also the bet of the hidden bet button of the same number. Indexed from 1, as the buttons are.

#include <QtGlobal>

#include <array>

namespace vexo {

inline constexpr std::array<qint16, 6> kLineLadder = {0, 1, 5, 10, 15, 25};
inline constexpr std::array<qint16, 7> kBetLadder = {0, 1, 2, 3, 5, 10, 20};
inline constexpr int kLineButtons = static_cast<int>(kLineLadder.size()) - 1;
inline constexpr int kBetButtons = static_cast<int>(kBetLadder.size()) - 1;

// The hidden bet button of a bet per line; 0 for a bet no button has.
constexpr int betButtonOf(int betperline)
{
    for (int k = 1; k <= kBetButtons; ++k)
        if (kBetLadder[k] == betperline)
            return k;
    return 0;
}

} // namespace vexo
