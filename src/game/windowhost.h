#pragma once

#include "common/ports.h"

#include <QString>
#include <Qt>

namespace vexo {

// What a secondary window may ask of the main window that opened it.
class WindowHost {
public:
    virtual ~WindowHost() = default;

    // Lets pending events run, where the game's rules place a yield.
    virtual void yield() = 0;
    // A modal message box; like a yield, other events run while it is open.
    virtual Answer message(const QString& text, MessageStyle style, const QString& title) = 0;

    // The main window is disabled while a secondary window is open and given back when it closes.
    virtual void takeAway() = 0;
    virtual void giveBack() = 0;
    virtual void showMainWindow() = 0;
    virtual Qt::WindowStates windowState() const = 0;
    // To the top left of the screen.
    virtual void moveToCorner() = 0;

    // The current player's name and credit as the machine holds them.
    virtual void showPlayer() = 0;
    // The credit meters go blank.
    virtual void blankCredit() = 0;
    virtual void hideHighlightBoxes() = 0;
    // The gamble is no longer on offer.
    virtual void withdrawGambleOffer() = 0;
};

} // namespace vexo
