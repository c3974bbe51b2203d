#pragma once

// The parts of the generator: each draws or synthesises one family of the game's assets.

#include "canvas.h"

#include "common/reelmodel.h"

namespace artgen {

inline constexpr int kCell = 125;

// The 125 x 125 picture of a symbol as the reels show it.
QImage symbolTile(vexo::Symbol s);
// The dancing couple in one of nine colourings (1 to 9); colouring 1 is the reel picture.
QImage scatterTile(int colouring);
// The idle highlight tile: a daffodil on a glowing ground.
QImage daffodilTile();

void makeSymbols(const Output& out);    // symbols, both animation lists, icons
void makeCabinet(const Output& out);    // background, button bar and its buttons, coins
void makeBanners(const Output& out);    // banners, headings, menu, badges, line markers
void makeCards(const Output& out);      // the gamble panel, its buttons and the card list
void makePaytable(const Output& out);   // the pay-table picture
void makeSounds(const QString& folder); // the 28 WAVE sounds

} // namespace artgen
