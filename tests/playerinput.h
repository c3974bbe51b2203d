#pragma once

// Input as a player's arrives: through the window system to the top-level window, so that Qt's own rules
// apply on its way, as they do in play: a modal window blocks it, the window's event filters see it
// first, a disabled window or control drops it, and the pointer lands on whatever lies at its place.

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace vexo::test::player {

inline QWindow* windowOf(QWidget* widget)
{
    QWindow* handle = widget->window()->windowHandle();
    Q_ASSERT(handle); // a window that was never shown takes no input
    return handle;
}

// Where a control lies on its window: its middle.
inline QPoint placeOf(QWidget* control)
{
    return control->mapTo(control->window(), control->rect().center());
}

// A key typed while the window has the keyboard, whichever of its widgets has the focus.
inline void type(QWidget* window, Qt::Key key)
{
    QTest::keyClick(windowOf(window), key);
}

// The pointer pressed, released or clicked at a control's place on its window.
inline void press(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(windowOf(control), button, {}, placeOf(control));
}
inline void release(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(windowOf(control), button, {}, placeOf(control));
}
inline void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(windowOf(control), button, {}, placeOf(control));
}

// The pointer moved, no button held, to a place on a window.
inline void moveTo(QWidget* window, QPoint place)
{
    QTest::mouseMove(windowOf(window), place);
}

} // namespace vexo::test::player
