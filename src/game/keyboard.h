#pragma once

#include "game/spinwatcher.h"

#include <QObject>

class QWidget;

namespace vexo {

class EventEntry;
class Machine;
class Pacer;
class SoundBank;
struct Banners;
struct ButtonBar;

// Space spins at the current bet while keyboard spinning is on. It hears the keys typed over the main
// window, and keeps whether they reach the game and how many it is handling. Keyboard spinning follows the
// moments of the game it hears; autoplay and the series, which spin for the player, take it and give it
// back by asking.
class Keyboard : public QObject, public SpinWatcher {
    Q_OBJECT
public:
    // The parts of the main window it works on.
    struct Parts {
        QWidget& window;
        const Machine& machine;
        ButtonBar& bar;
        Banners& banners;
        SoundBank& sounds;
        Pacer& pacer;
        EventEntry& entry;
    };
    explicit Keyboard(const Parts& parts);

    // Keyboard spinning (the main window's key preview): whether keys reach the key handler.
    bool keypreview() const { return m_keypreview; }
    qint16 keycount() const { return m_keycount; }

    // Autoplay and a series press spins for the player, and take the keys meanwhile: autoplay from its
    // switch until its first spin ends, a series from its award, and again after each of its spins, until
    // its total is collected.
    void offForAutoSpins() { m_keypreview = false; }
    void onAfterAutoSpins() { m_keypreview = true; }

    // KeyAscii is the typed character.
    void Form_KeyPress(int KeyAscii);

    void spinUnlocked() override { m_keycount = 0; }
    void spinEnded() override;
    void seriesCollected() override { m_keycount = 0; }
    void showPaused(Pause by) override;
    void showResumed(Pause) override { m_keypreview = true; }
    void reelsPutAway() override { m_keypreview = false; }
    void creditInserted() override { m_keypreview = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Parts m_p;
    bool m_keypreview = true;
    qint16 m_keycount = 0; // keys being handled: a key acts only while it is the only one
};

} // namespace vexo
