#pragma once

#include "game/evententry.h"

#include "common/gamblecard.h"
#include "common/vocabulary.h"

namespace vexo {

class ImageList;
class Machine;
class Pacer;
class PictureBox;
class Rng;
class SoundBank;
class SpinWatcher;
struct ButtonBar;
struct GamblePanel;
struct ReelArea;
struct TopDisplay;

// The double-up game: the last win (or a collected series total) leaves the credit as the amount at
// risk, is doubled on a colour or quadrupled on a suit of a drawn card, and is lost or taken back. The
// show of the result and the keys hear it pause and resume.
class Gamble {
public:
    // The parts of the main window it works on.
    struct Parts {
        Machine& machine;
        GamblePanel& panel;
        ButtonBar& bar;
        ReelArea& reels;
        TopDisplay& meters;
        SoundBank& sounds;
        const ImageList& cards;
        Pacer& pacer;
        Rng& rng;
        SpinWatcher& watchers;
        EventEntry& entry;
    };
    explicit Gamble(const Parts& parts);

    void doublebutton_MouseDown();
    void betred_Click();
    void betblack_Click();
    void suitbet_Click(int Index);
    void cancelbet_Click();

    // The place in the history row of the card drawn last: 1 to 10, counting on from 6 after 10.
    int historypos() const { return m_historypos; }

private:
    void bet(GambleStake stake, int suit);
    void history(int cardimage);
    void reveal(int card);
    void won(Sound sound);
    void lost();
    void slide(PictureBox* picture);
    void showStakes();
    // The choice of lines and bet, the coins and the keyboard, as a gamble that ends gives them back.
    void giveInputsBack();

    Parts m_p;
    EntryConnections m_connections;
    qint16 m_historypos = 0;
};

} // namespace vexo
