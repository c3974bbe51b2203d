#pragma once

#include <QObject>

class QWidget;

namespace vexo {

class EventEntry;
class Machine;
class Pacer;
class SoundBank;
class SpinChain;
struct Banners;
struct ButtonBar;
struct GameState;

// Space spins at the current bet while keyboard spinning is on. It hears the keys typed over the main
// window.
class Keyboard : public QObject {
    Q_OBJECT
public:
    // The parts of the main window it works on.
    struct Parts {
        QWidget& window;
        const Machine& machine;
        GameState& state;
        ButtonBar& bar;
        Banners& banners;
        SoundBank& sounds;
        Pacer& pacer;
        SpinChain& spin;
        EventEntry& entry;
    };
    explicit Keyboard(const Parts& parts);

    // KeyAscii is the typed character.
    void Form_KeyPress(int KeyAscii);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Parts m_p;
};

} // namespace vexo
