#pragma once

// How each payline is drawn across the main window: its colour and up to six segments, with end
// points in the window's scale units (x x 1.025 / 15 and y / 15 give pixels).

#include "reelmodel.h"

#include <array>

namespace vexo {

struct Segment {
    int x1, y1, x2, y2;
};

struct PaylineDrawing {
    int red, green, blue;
    int count; // segments 1..count are used
    std::array<Segment, 6> segments;
};

inline constexpr int kSegments = 6;

// Line 1..25; marker 26 draws line 1.
const PaylineDrawing& paylinedrawing(int line);

} // namespace vexo
