#pragma once

// What the main window keeps to pace its play and show a spin's result, named as the game has always
// named it. The machine model keeps the record, the stake, the series and the gamble's amounts; the
// spin's result is one value of the spin chain's.

#include <QtGlobal>

#include <array>

namespace vexo {

struct GameState {
    // autoplay and timing
    qint16 autoplaymode = 0; // 10 on, 0 off
    qint16 autospindelay = 0;
    qint16 tickcount = 0;
    qint16 keycount = 0;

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
