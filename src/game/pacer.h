#pragma once

#include "common/framepacer.h"

class QRegion;
class QWidget;

namespace vexo {

class Sleeper;
class Yielder;

// The pace of the game's handlers: the yields where its rules let other events run, and the blocking
// pauses of its animations, each after a synchronous repaint of what it changed.
class Pacer {
public:
    Pacer(Yielder& yielder, Sleeper& sleeper, QWidget& window);

    // Lets pending events run, each to its end.
    void yield();
    // Holds the game for ms milliseconds; the caller repaints what it changed first.
    void pause(int ms);
    // Paints the whole main window at once.
    void repaintWindow();
    // Paces a run of animation frames, period milliseconds apart.
    FramePacer frames(int periodMs) { return FramePacer(m_sleeper, periodMs); }
    // Paints at once what changed on the main window and is not yet painted, and nothing else.
    void paintChanges();

private:
    Yielder& m_yielder;
    Sleeper& m_sleeper;
    QWidget& m_window;
};

} // namespace vexo
