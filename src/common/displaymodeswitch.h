#pragma once

namespace vexo {

class DisplayMode;

// Switches the screen to width x height; the outcome is not examined and nothing is reported.
void changeres(DisplayMode& display, float width, float height);

// The same with whole numbers; 0 x 0 returns the screen to the user's own mode.
void resetres(DisplayMode& display, int width, int height);

} // namespace vexo
