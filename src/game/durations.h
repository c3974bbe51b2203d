#pragma once

// The game's clock: the intervals of the main window's timers, the pauses of its animations and the
// counts of ticks its handlers wait for. None of them ever changes.

namespace vexo {

// Timer intervals in milliseconds, by timer.
namespace intervalMs {
inline constexpr int tmrshowbuttons = 200;
inline constexpr int tmrtick = 100;
inline constexpr int tmrautospin = 400;
inline constexpr int Timerrespin = 200;
inline constexpr int Timerwincounter = 50;
inline constexpr int tmrlineflash = 100;
inline constexpr int Timerscatters = 100;
inline constexpr int Timer4 = 100;
inline constexpr int timerwild = 100;
inline constexpr int tmrfrees = 100;
inline constexpr int tmrcoins = 100;
} // namespace intervalMs

// Blocking pauses in milliseconds.
namespace pauseMs {
inline constexpr int lineFlash = 150;  // after every tick of the line flash
inline constexpr int cardFrame = 50;   // per picture of the card peeling off in the gamble
inline constexpr int lostBet = 3000;   // the lost bet's panel stays before the gamble closes
inline constexpr int bannerStep = 14;  // per step of the free-spin banner sliding in
inline constexpr int gambleSlide = 12; // per step of the gamble's win and loss pictures dropping in
} // namespace pauseMs

// Counts of timer ticks.
namespace ticks {
inline constexpr int autospindelay = 15; // of tmrtick: the reels rest before the next autoplay spin
inline constexpr int respin = 25;        // of tmrtick: the reels rest longer than this before a free spin
inline constexpr int banner = 20;        // of tmrfrees: the free-spin banner blinks
inline constexpr int coins = 30;         // of tmrcoins: the coin animation of the coins button
inline constexpr int perFlashedLine = 5; // of tmrlineflash: each winning line's turn
} // namespace ticks

} // namespace vexo
