#pragma once

#include <QtGlobal>

namespace vexo {

class Vexo;

// The free-spin series: the multiplier, the award, the progress of every spin of a series, its end,
// the run that presses each free spin with its banners, and the collect of the series total.
class FreeSpins {
public:
    explicit FreeSpins(Vexo& vexo);

    // The multiplier a free spin's win is booked with: drawn afresh where a wild stands for it, else
    // the one in force.
    qint16 multiplierStep();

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
    void showSpinsLeft(int played);

    Vexo& m_v;
    short m_bannerticks = 0;
    short m_bannerblink = 0;
};

} // namespace vexo
