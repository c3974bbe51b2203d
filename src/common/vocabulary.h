#pragma once

// The names that several parts of the game share, each typed once here.

#include <QSize>
#include <QString>

namespace vexo {

// The sounds, by the WAVE resource that holds each. Some resources serve two roles.
enum class Sound : int {
    none = 0,
    bet = 101,
    coinDropped = 102,
    noCredit = 103,
    reelStop = 104,
    smallestWin = 105,
    gambleLost = 106,
    specialStopReel1 = 107, // 107 to 111: reels 1 to 5 stopping on a special
    win112 = 112,
    hearts = 113,
    red = 114,
    spades = 115,
    takeWin = 115,
    black = 116,
    startUp = 116,
    clubs = 117,
    win118 = 118,
    seriesCollected = 119,
    diamonds = 120,
    seriesAwarded = 121,
    win122 = 122,
    win123 = 123,
    seriesCompleted = 125,
    biggestWin = 126,
    freeSpinMusic = 127,
    menuClick = 128,
    click = 130,
};

// The sound of reel 1..5 coming to rest on a special.
constexpr Sound specialStop(int reel)
{
    return static_cast<Sound>(static_cast<int>(Sound::specialStopReel1) + reel - 1);
}

// The title of every message box the game shows but the link error's.
inline const QString kMessageTitle = QStringLiteral("Vavur_vexo");

// The screen the game was made for, and the main window's client area on it.
inline constexpr QSize kGameScreen(800, 600);
inline constexpr QSize kClientSize(820, 602);

} // namespace vexo
