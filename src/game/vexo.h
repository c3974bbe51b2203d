#pragma once

#include "common/machine.h"
#include "common/ports.h"
#include "common/soundbank.h"
#include "game/evententry.h"
#include "game/gamestate.h"
#include "game/pacer.h"
#include "game/paylinesegments.h"
#include "game/vexocontrols.h"
#include "game/vexotimers.h"
#include "game/windowhost.h"
#include "widgets/imagelist.h"
#include "widgets/lazypicture.h"

#include <QWidget>

#include <memory>

namespace vexo {

class Autoplay;
class Keyboard;
class CoinSlot;
class FreeSpins;
class LinesAndBets;
class SpinChain;
class WinCounter;

// The main window: the stage of the reel game, its eleven timers and its state. It drives the machine
// model and shows it; the win display, the gamble and the secondary windows work on the parts of it
// they are handed.
class Vexo : public QWidget, public WindowHost {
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
    Pacer& pacer() { return m_pacer; }
    PaylineSegments& segments() { return m_segments; }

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

    // Lets pending events run where the game's rules place a yield. A handler that runs inside it runs
    // to its end first; an exit asked for there waits until the outermost handler has ended.
    void yield() override { m_pacer.yield(); }
    // Holds the game for ms milliseconds; the caller repaints what it changed first.
    void pause(int ms) { m_pacer.pause(ms); }
    Answer message(const QString& text, MessageStyle style, const QString& title) override;

    // Keyboard spinning: whether keys reach the key handler.
    void setKeyPreview(bool on) { m_state.keypreview = on; }
    bool keyPreview() const { return m_state.keypreview; }

    // The one rule that decides whether a press of a bet button may start a spin now.
    bool maySpin() const { return m_machine.maySpin(); }
    bool spinRunning() const { return m_machine.spinRunning(); }

    // PANELBANK and Lblcredit show the credit.
    void showCredit() { m_ui.showCredit(m_machine.record().bank); }
    // The caption "Current Player" + seven blanks + the name.
    void showPlayerCaption(const QString& name);

    // Asks for the exit procedure; it runs once, and only when no handler is half-way.
    void requestExit();
    // A request to end from the system or the desktop session: the exit, without waiting for the
    // player to answer an open message box.
    void terminate();
    bool exitDone() const { return m_machine.phase().exit == Phase::Exit::done; }

    // Every event of the window's controls and timers enters the game through here.
    template <typename F> void handle(F&& handler) { m_entry.handle(std::forward<F>(handler)); }

    // The menu opens over its badge and closes over the bare window.
    void Form_MouseMove();
    void btnopenmenu_MouseMove();
    void Image2_Click();
    void xit_Click();

    // What the secondary windows ask of it.
    EventEntry& entry() override { return m_entry; }
    void takeAway() override { setEnabled(false); }
    void giveBack() override { setEnabled(true); }
    void showMainWindow() override { show(); }
    Qt::WindowStates windowState() const override { return QWidget::windowState(); }
    void moveToCorner() override { move(0, 0); }
    void showPlayer() override;
    void blankCredit() override;
    void hideHighlightBoxes() override { m_ui.hideHighlightBoxes(); }
    void withdrawGambleOffer() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void connectControls();
    void afterOutermostHandler();
    void runExit();

    Ports m_ports;
    Machine m_machine;
    GameState m_state;
    VexoControls m_ui;
    VexoTimers m_timers;
    SoundBank m_sounds;
    Pacer m_pacer;
    EventEntry m_entry;
    PaylineSegments m_segments;
    ImageList m_linepics;
    ImageList m_imageList1;
    ImageList m_imageList2;
    ImageList m_imagelistcards;
    LazyPicture m_background;

    std::unique_ptr<SpinChain> m_spin;
    std::unique_ptr<FreeSpins> m_freeSpins;
    std::unique_ptr<Autoplay> m_autoplay;
    std::unique_ptr<Keyboard> m_keyboard;
    std::unique_ptr<LinesAndBets> m_linesAndBets;
    std::unique_ptr<CoinSlot> m_coinSlot;
    std::unique_ptr<WinCounter> m_winCounter;
};

} // namespace vexo
