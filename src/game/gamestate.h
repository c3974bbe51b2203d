#pragma once

// The main window's game state, named as the game has always named it. Arrays by payline and by reel
// are indexed from 1; element 0 is never used. Flags hold -1 (True) or 0 (False).

#include "common/reelmodel.h"

#include <QtGlobal>

#include <array>

namespace vexo {

template <typename T> using ByLine = std::array<T, kPaylines + 1>;
template <typename T> using ByReel = std::array<T, kReels + 1>;
template <typename T> using BySymbol = std::array<T, kPayingSymbols + 1>;

// The machine's record, stake, series and gamble amounts live in the machine model; these are what
// the window keeps to show a spin and pace its play.
struct GameState {
    // spin result
    qint16 specialcount = 0;
    ByReel<qint16> wildcell{};
    ByReel<qint16> scattercell{};
    BySymbol<ByLine<qint16>> symbolline{};
    ByLine<qint16> matchlength{};
    ByLine<qint16> winningline{};
    ByReel<qint32> reelpos{};

    // autoplay and timing
    qint16 autoplaymode = 0; // 10 on, 0 off
    qint16 autospindelay = 0;
    qint16 tickcount = 0;
    qint16 keycount = 0;

    // gamble
    qint16 historypos = 0;

    // presentation counters
    qint16 currentline = 0;
    qint16 flashstep = 0;
    qint16 winstep = 0;
    qint32 wincounted = 0;
    qint16 scatterframe = 0;
    qint16 wildtick = 0;
    qint16 wildframe = 0;
    qint16 wildpicture = 0;
    qint16 wildbase = 0;
    qint16 wildstep = 0;

    qint16 counter = 0;     // loop index of the marker and box loops, and the line flash's blink phase
    bool keypreview = true; // keyboard spinning: whether keys reach the key handler
};

inline constexpr qint16 kAutoplayOn = 10;

// The bet per line of each hidden bet button, and the button of a bet.
inline constexpr std::array<qint16, 7> kBetLadder = {0, 1, 2, 3, 5, 10, 20};
inline constexpr std::array<qint16, 6> kLineLadder = {0, 1, 5, 10, 15, 25};

inline int betButtonOf(int betperline)
{
    for (int k = 1; k <= 6; ++k)
        if (kBetLadder[k] == betperline)
            return k;
    return 0;
}

} // namespace vexo
