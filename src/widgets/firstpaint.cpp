/*
 * Runs a call once, after a window's first paint event, from the event loop rather than inside the
 * paint, then deletes itself.
 */
#include "firstpaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vexo {

// Parented to the window, so it is destroyed with a window that never paints.
FirstPaint::FirstPaint(QWidget* window, std::function<void()> done) : QObject(window), m_done(std::move(done))
{
    window->installEventFilter(this);
}

void FirstPaint::then(QWidget* window, std::function<void()> done)
{
    new FirstPaint(window, std::move(done));
}

bool FirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // The zero-delay shot runs once the paint pass has ended.
        QTimer::singleShot(0, this, [this] {
            m_done();
            deleteLater();
        });
    }
    return false;
}

} // namespace vexo
