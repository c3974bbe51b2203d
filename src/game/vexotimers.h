/*
 * Holds the main window's eleven game timers, each null until set outside this struct, and forEach
 * visits them in their order of declaration.
 */
#pragma once

#include "widgets/gametimer.h"

namespace vexo {

// The eleven timers of the main window.
struct VexoTimers {
    GameTimer* tmrshowbuttons = nullptr;
    GameTimer* tmrtick = nullptr;
    GameTimer* tmrautospin = nullptr;
    GameTimer* Timerrespin = nullptr;
    GameTimer* Timerwincounter = nullptr;
    GameTimer* tmrlineflash = nullptr;
    GameTimer* Timerscatters = nullptr;
    GameTimer* Timer4 = nullptr;
    GameTimer* timerwild = nullptr;
    GameTimer* tmrfrees = nullptr;
    GameTimer* tmrcoins = nullptr;

    // Calls f once for each pointer, null ones included, so f must cope with a null timer if it
    // runs before they are set.
    template <typename F> void forEach(F f) const
    {
        for (GameTimer* t : {tmrshowbuttons, tmrtick, tmrautospin, Timerrespin, Timerwincounter, tmrlineflash,
                             Timerscatters, Timer4, timerwild, tmrfrees, tmrcoins})
            f(t);
    }
};

} // namespace vexo
