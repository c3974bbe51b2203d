#pragma once

#include <QObject>
#include <QTimer>

namespace vexo {

// A timer of the main window: a fixed interval, switched on and off by the game. Switching on a
// running timer changes nothing (it does not restart its period). Ticks come only from the event loop;
// tests deliver one with tickNow().
class GameTimer : public QObject {
    Q_OBJECT
public:
    GameTimer(int intervalMs, QObject* parent = nullptr);

    void on();
    void off();
    bool isOn() const { return m_timer.isActive(); }

    // Ticks as the event loop would, if the timer is on.
    void tickNow();

signals:
    void ticked();

private:
    QTimer m_timer;
};

} // namespace vexo
