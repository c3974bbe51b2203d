/*
 * Rounds a requested screen size to whole pixels and asks the display for that mode, or restores
 * it when both are 0.
 */
#include "displaymodeswitch.h"

#include "ports.h"

#include <cmath>

namespace vexo {

void changeres(DisplayMode& display, float width, float height)
{
    resetres(display, static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
}

void resetres(DisplayMode& display, int width, int height)
{
    if (width == 0 && height == 0)
        display.restore();
    else
        display.change(width, height);
}

} // namespace vexo
