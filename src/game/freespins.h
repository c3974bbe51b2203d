#pragma once

#include "game/evententry.h"

namespace vexo {

class Autoplay;
class GameTimer;
class Keyboard;
class Machine;
class Pacer;
class RestClock;
class SoundBank;
class SpinWatcher;
struct Banners;
struct ButtonBar;
struct SpinResult;
struct TopDisplay;

// The free-spin series: the award, the free-spin run that presses its spins, the progress of every spin
// of a series, its end with its banners, and the collect of the series total. The spin chain tells it
// where a spin awards or plays one.
class FreeSpins {
public:
    // The parts of the main window it works on.
    struct Parts {
        Machine& machine;
        TopDisplay& meters;
        ButtonBar& bar;
        Banners& banners;
        GameTimer& Timerrespin;
        GameTimer& tmrfrees;
        SoundBank& sounds;
        Pacer& pacer;
        const Autoplay& autoplay;
        Keyboard& keyboard;
        RestClock& rest;
        SpinWatcher& watchers;
        EventEntry& entry;
    };
    explicit FreeSpins(const Parts& parts);

    // Stage 8 of the evaluation: three or more specials in view.
    void award(const SpinResult& result);
    // Stage 9 while a series runs.
    void progress(const SpinResult& result);
    // The series cannot go on: its total is collected at once, as at an exit.
    void giveUp();
    // The reels are reset for a draw: the run waits until the spin has ended.
    void reelsReset();
    // The count-up has shown a free spin's win: the run presses the next spin once the reels have rested.
    void countedUp();

    // The free-spin run: the next free spin once the reels have rested long enough.
    void Timerrespin_Timer();
    void tmrfrees_Timer();
    void takewin_Click();

private:
    void seriesEnd();
    void slideBannerIn();
    // The series total is in the credit: the base game comes back.
    void showCollected(qint32 total);

    Parts m_p;
    EntryConnections m_connections;
    short m_bannerticks = 0;
    short m_bannerblink = 0;
};

} // namespace vexo
