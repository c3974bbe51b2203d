#pragma once

#include "common/machine.h"
#include "common/ports.h"
#include "common/soundbank.h"
#include "game/gamestate.h"
#include "game/vexocontrols.h"
#include "widgets/gametimer.h"
#include "widgets/imagelist.h"

#include <QWidget>

#include <memory>

namespace vexo {

class Autoplay;
class Keyboard;
class CoinSlot;
class FreeSpins;
class Gamble;
class LineFlash;
class LinesAndBets;
class MultiplierWildAnimation;
class PaylineView;
class ScatterAnimation;
class SpinChain;
class WildAnimation;
class WinCounter;
class WindowOpeners;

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

    template <typename F> void forEach(F f) const
    {
        for (GameTimer* t : {tmrshowbuttons, tmrtick, tmrautospin, Timerrespin, Timerwincounter, tmrlineflash,
                             Timerscatters, Timer4, timerwild, tmrfrees, tmrcoins})
            f(t);
    }
};

// The main window: the stage of the reel game, its eleven timers and its state.
class Vexo : public QWidget {
    Q_OBJECT
public:
    explicit Vexo(const Ports& ports, QWidget* parent = nullptr);
    ~Vexo() override;

    // Start-up: runs once, right after the window is created; shows the window part-way through.
    void Form_Load();

    GameState& st() { return m_state; }
    Machine& machine() { return m_machine; }
    VexoControls& ui() { return m_ui; }
    const VexoTimers& timers() const { return m_timers; }
    SoundBank& sounds() { return m_sounds; }
    const Ports& ports() const { return m_ports; }

    const ImageList& linepics() const { return m_linepics; }
    const ImageList& ImageList1() const { return m_imageList1; }
    const ImageList& ImageList2() const { return m_imageList2; }
    const ImageList& imagelistcards() const { return m_imagelistcards; }

    SpinChain& spin() { return *m_spin; }
    FreeSpins& freeSpins() { return *m_freeSpins; }
    Autoplay& autoplay() { return *m_autoplay; }
    Keyboard& keyboard() { return *m_keyboard; }
    LinesAndBets& linesAndBets() { return *m_linesAndBets; }
    CoinSlot& coinSlot() { return *m_coinSlot; }
    WinCounter& winCounter() { return *m_winCounter; }
    LineFlash& lineFlash() { return *m_lineFlash; }
    Gamble& gamble() { return *m_gamble; }
    WindowOpeners& windowOpeners() { return *m_windowOpeners; }
    PaylineView& paylineView() { return *m_paylineView; }

    // Lets pending events run where the game's rules place a yield. A handler that runs inside it runs
    // to its end first; an exit asked for there waits until the outermost handler has ended.
    void yield();
    // Holds the game for ms milliseconds; the caller repaints what it changed first.
    void pause(int ms) { m_ports.sleeper.sleep(ms); }
    // A modal message box; like a yield, other events run while it is open.
    Answer message(const QString& text, int style, const QString& title);

    // Keyboard spinning: whether keys reach the key handler.
    void setKeyPreview(bool on) { m_keyPreview = on; }
    bool keyPreview() const { return m_keyPreview; }

    // The one rule that decides whether a press of a bet button may start a spin now.
    bool maySpin() const { return m_machine.maySpin(); }
    bool spinRunning() const { return m_machine.spinRunning(); }

    // PANELBANK and Lblcredit show the credit.
    void showCredit();
    // The caption "Current Player" + seven blanks + the name.
    void showPlayerCaption(const QString& name);
    // Draws payline 1..25 with the six segments: segments 1..N of its drawing take their ends and colour
    // and are shown or hidden as asked; the segments the line does not use are hidden.
    void drawPayline(int line, bool visible);
    void hideSegments();

    // Asks for the exit procedure; it runs once, and only when no handler is half-way.
    void requestExit();
    bool exitDone() const { return m_machine.phase().exit == Phase::Exit::done; }

    // Every event of the window's controls and timers enters the game through here.
    template <typename F> void handle(F&& handler)
    {
        ++m_handlerDepth;
        handler();
        --m_handlerDepth;
        runPendingExit();
    }

    // The menu opens over its badge and closes over the bare window.
    void Form_MouseMove();
    void btnopenmenu_MouseMove();
    void Image2_Click();
    void xit_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void connectControls();
    void runExit();
    void runPendingExit();

    Ports m_ports;
    Machine m_machine;
    GameState m_state;
    VexoControls m_ui;
    VexoTimers m_timers;
    SoundBank m_sounds;
    ImageList m_linepics;
    ImageList m_imageList1;
    ImageList m_imageList2;
    ImageList m_imagelistcards;
    QPixmap m_background;

    std::unique_ptr<SpinChain> m_spin;
    std::unique_ptr<FreeSpins> m_freeSpins;
    std::unique_ptr<Autoplay> m_autoplay;
    std::unique_ptr<Keyboard> m_keyboard;
    std::unique_ptr<LinesAndBets> m_linesAndBets;
    std::unique_ptr<CoinSlot> m_coinSlot;
    std::unique_ptr<WinCounter> m_winCounter;
    std::unique_ptr<LineFlash> m_lineFlash;
    std::unique_ptr<Gamble> m_gamble;
    std::unique_ptr<ScatterAnimation> m_scatterAnimation;
    std::unique_ptr<WildAnimation> m_wildAnimation;
    std::unique_ptr<MultiplierWildAnimation> m_multiplierWild;
    std::unique_ptr<WindowOpeners> m_windowOpeners;
    std::unique_ptr<PaylineView> m_paylineView;

    bool m_keyPreview = true;
    int m_handlerDepth = 0;
};

} // namespace vexo
