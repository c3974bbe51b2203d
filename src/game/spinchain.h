#pragma once

#include "common/spinresult.h"

#include "game/evententry.h"

namespace vexo {

class Autoplay;
class FreeSpins;
class ImageList;
class Machine;
class MessageBox;
class Pacer;
class PaylineSegments;
class Rng;
class SoundBank;
class SpinWatcher;
struct Banners;
struct ButtonBar;
struct ReelArea;
struct TopDisplay;

// Every spin, paid or free: the press of a hidden bet button, the lock, the reel draw, the evaluation
// with its booking and payout control, the reel animation, the presentation and the unlock. It keeps the
// spin's result, tells the watchers the moments of the spin, and tells the free-spin series where a spin
// awards or plays one.
class SpinChain {
public:
    // The parts of the main window it works on.
    struct Parts {
        Machine& machine;
        ReelArea& reels;
        TopDisplay& meters;
        ButtonBar& bar;
        Banners& banners;
        SoundBank& sounds;
        Pacer& pacer;
        PaylineSegments& segments;
        const ImageList& tiles; // the highlight box's plain tile is picture 10
        Rng& rng;
        MessageBox& messages;
        FreeSpins& series;
        Autoplay& autoplay;
        SpinWatcher& watchers;
        EventEntry& entry;
    };
    explicit SpinChain(const Parts& parts);

    // The Click of hidden bet button play(Index), 1..6; pressed from code whatever its enabled state.
    void play_Click(int Index);

    // The draw and its evaluation, drawn again within the same press while the payout control takes
    // the result back; only the result that stands is shown.
    void spinreel1();

    // Empty from the start of a spin until its draw and evaluation fill it.
    const SpinResult& result() const { return m_result; }

private:
    // The nine stages of the evaluation; false when payout control took the result back.
    bool evaluatespin();
    void refuse();
    void refuseUnbookable();
    // The money inputs and the choice of lines and bet come back; autoplay ends.
    void releaseInputs();
    void lockInputs();
    void unlockInputs();
    void spinReset();
    void drawReels();
    void animateReels();
    void playStopSound(int reel);
    void normalEnd();

    Parts m_p;
    EntryConnections m_connections;
    SpinResult m_result;
};

} // namespace vexo
