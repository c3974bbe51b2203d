#pragma once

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
// window, and keeps whether they reach the game and how many it is handling.
class Keyboard : public QObject {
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

    // Keyboard spinning (the main window's key preview): whether keys reach the key handler. The parts
    // that switch it are the ones the game's rules name: autoplay, the series, the spin's end, the coins
    // and notes, the gamble and the payline view.
    bool keypreview() const { return m_keypreview; }
    void setKeypreview(bool on) { m_keypreview = on; }
    // The keys counted so far are done with: a spin has been unlocked, or a series collected.
    void resetKeycount() { m_keycount = 0; }
    qint16 keycount() const { return m_keycount; }

    // KeyAscii is the typed character.
    void Form_KeyPress(int KeyAscii);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Parts m_p;
    bool m_keypreview = true;
    qint16 m_keycount = 0; // keys being handled: a key acts only while it is the only one
};

} // namespace vexo
