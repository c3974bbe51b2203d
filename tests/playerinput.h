#pragma once

// Input as a player's arrives: through the window system to the top-level window, so that Qt's own rules
// apply on its way, as they do in play: a modal window blocks it, the window's event filters see it
// first, a disabled window or control drops it, and the pointer lands on whatever lies at its place.
//
// Each event is handed to Qt's window-system entry, as QTest does, and delivered at once; unlike QTest's
// window functions these run no event loop afterwards, so the game's own timers tick only when a test
// ticks them.

#include <QPointer>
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

namespace detail {

// Far enough apart that no two clicks make a double click.
inline ulong nextTimestamp()
{
    static ulong timestamp = 0;
    return timestamp += 10000;
}

inline Qt::MouseButtons& buttonsDown()
{
    static Qt::MouseButtons down;
    return down;
}

inline void mouse(QWindow* window, QPoint place, Qt::MouseButton button, QEvent::Type type)
{
    if (type == QEvent::MouseButtonPress)
        buttonsDown() |= button;
    else if (type == QEvent::MouseButtonRelease)
        buttonsDown() &= ~Qt::MouseButtons(button);
    qt_handleMouseEvent(window, place, window->mapToGlobal(place), buttonsDown(), button, type,
                        Qt::NoModifier, int(nextTimestamp()));
}

// The text a key types, as the keyboard gives it.
inline QString textOf(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Space: return QStringLiteral(" ");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    default: break;
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return QString(QChar(key)).toLower();
    return {};
}

} // namespace detail

// A key typed while the window has the keyboard, whichever of its widgets has the focus.
inline void type(QWidget* window, Qt::Key key)
{
    QWindow* handle = windowOf(window);
    const QString text = detail::textOf(key);
    qt_handleKeyEvent(handle, QEvent::KeyPress, key, Qt::NoModifier, text);
    qt_handleKeyEvent(handle, QEvent::KeyRelease, key, Qt::NoModifier, text);
}

// The pointer pressed, released or clicked at a control's place on its window.
inline void press(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
{
    detail::mouse(windowOf(control), placeOf(control), button, QEvent::MouseButtonPress);
}
inline void release(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
{
    detail::mouse(windowOf(control), placeOf(control), button, QEvent::MouseButtonRelease);
}
inline void click(QWidget* control, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointer<QWidget> target(control);
    press(control, button);
    // The press may have run a whole spin, or done away with the control.
    if (target)
        release(target, button);
}

// The pointer moved, no button held, to a place on a window.
inline void moveTo(QWidget* window, QPoint place)
{
    detail::mouse(windowOf(window), place, Qt::NoButton, QEvent::MouseMove);
}

} // namespace vexo::test::player
