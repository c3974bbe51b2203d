#pragma once

#include "common/ports.h"
#include "game/paylinesegments.h"
#include "game/vexocontrols.h"
#include "game/vexopictures.h"
#include "game/vexotimers.h"
#include "game/windowhost.h"
#include "widgets/lazypicture.h"

#include <QWidget>

namespace vexo {

class EventEntry;
class Machine;
class SoundBank;

// The main window: the stage of the reel game with its controls, its eleven timers and its pictures.
// It starts the game, paints the payline drawing beneath its controls and runs the exit; the game's
// subsystems work on the parts of it they are handed.
class Vexo : public QWidget, public WindowHost {
    Q_OBJECT
public:
    Vexo(const Ports& ports, Machine& machine, SoundBank& sounds, EventEntry& entry,
         QWidget* parent = nullptr);
    ~Vexo() override;

    // The pictures the first frame shows, the window's own first: read ahead at the program's start.
    static QStringList firstFramePictures();
    // Start-up: runs once, right after the game is assembled; shows the window part-way through.
    void Form_Load();

    VexoControls& controls() { return m_ui; }
    const VexoTimers& timers() const { return m_timers; }
    PaylineSegments& segments() { return m_segments; }
    const VexoPictures& pictures() const { return m_pictures; }

    // Asks for the exit procedure; it runs once, and only when no handler is half-way.
    void requestExit();
    // A request to end from the system or the desktop session: the exit, without waiting for the
    // player to answer an open message box.
    void terminate();
    // What waits for the outermost handler to end: an exit asked for meanwhile, or the notice of a save
    // that failed.
    void afterOutermostHandler();

    // The menu opens over its badge and closes over the bare window.
    void Form_MouseMove();
    void btnopenmenu_MouseMove();

    // What the secondary windows ask of it.
    void yield() override { m_ports.yielder.yield(); }
    Answer message(const QString& text, MessageStyle style, const QString& title) override;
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
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // What lies beneath the controls and the payline in a band of the window.
    void paintBackground(QPainter& painter, const QRect& band) const;
    // "Current Player" and seven blanks, then the name as shown.
    void showPlayerCaption(QString name);
    void runExit();

    const Ports m_ports;
    Machine& m_machine;
    SoundBank& m_sounds;
    EventEntry& m_entry;
    VexoControls m_ui;
    VexoTimers m_timers;
    PaylineSegments m_segments;
    VexoPictures m_pictures;
    LazyPicture m_background;
};

} // namespace vexo
