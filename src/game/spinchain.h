#pragma once

#include "common/spinresult.h"

namespace vexo {

class Vexo;

// Every spin, paid or free: the press of a hidden bet button, the lock, the reel draw, the evaluation
// with its booking and payout control, the reel animation, the presentation and the unlock.
class SpinChain {
public:
    explicit SpinChain(Vexo& vexo);

    // The Click of hidden bet button play(Index), 1..6; pressed from code whatever its enabled state.
    void play_Click(int Index);

    // The draw and its evaluation, drawn again within the same press while the payout control takes
    // the result back; only the result that stands is shown.
    void spinreel1();

    // The nine stages of the evaluation; false when payout control took the result back.
    bool evaluatespin();

    // The last draw, as the evaluation reads it.
    const ReelDraw& drawn() const { return m_draw; }

private:
    void refuse();
    void lockInputs();
    void unlockInputs();
    void spinReset();
    void drawReels();
    void takeBack();
    void animateReels();
    void playStopSound(int reel);
    void normalEnd();

    Vexo& m_v;
    ReelDraw m_draw;
};

} // namespace vexo
