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

struct GameState {
    // stake
    qint16 howmanylines = 0;
    qint16 betperline = 0;

    // spin result
    qint32 thiswin = 0;
    qint16 specialcount = 0;
    ByReel<qint16> wildcell{};
    ByReel<qint16> scattercell{};
    BySymbol<ByLine<qint16>> symbolline{};
    ByLine<qint16> matchlength{};
    ByLine<qint16> winningline{};
    ByReel<qint32> reelpos{};

    // free-spin series
    bool freespinmode = false;
    qint16 freespinstotal = 0;
    qint16 freespinsplayed = 0;
    qint32 freespinwin = 0;
    qint16 wildmultiplier = 0;

    // autoplay and timing
    qint16 autoplaymode = 0; // 10 on, 0 off
    qint16 autospindelay = 0;
    qint16 tickcount = 0;
    qint16 keycount = 0;

    // gamble
    qint32 riskamount = 0;
    qint32 lastfreespinwin = 0;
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

    qint16 stake() const { return static_cast<qint16>(betperline * howmanylines); }
    // A series has ended and its total waits for the collect.
    bool seriesAwaitsCollect() const
    {
        return !freespinmode && freespinstotal > 0 && freespinsplayed >= freespinstotal;
    }
    // The next press of a bet button would play a free spin.
    bool freeSpinDue() const { return freespinmode || freespinsplayed < freespinstotal; }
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
