#pragma once

namespace vexo {

class Vexo;

// The free-spin series: the multiplier, the award, the progress of every spin of a series, its end,
// the run that presses each free spin with its banners, and the collect of the series total.
class FreeSpins {
public:
    explicit FreeSpins(Vexo& vexo);

    // Booking of a free spin, before anything is booked: draws of the multiplier, then the win times it.
    void multiplierStep();
    // Draws the multiplier 10, 5, 3 or 2 and the last picture of its sign's block.
    void freespinbusiness();

    // Stage 8 of the evaluation: three or more specials in view.
    void award();
    // Stage 9 while a series runs.
    void progress();

    void Timerrespin_Timer();
    void tmrfrees_Timer();
    void takewin_Click();

private:
    void seriesEnd();
    void slideBannerIn();
    void showSpinsLeft();

    Vexo& m_v;
    short m_bannerticks = 0;
    short m_bannerblink = 0;
};

} // namespace vexo
