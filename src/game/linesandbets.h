#pragma once

namespace vexo {

class Vexo;

// The line buttons, the bet faces and the timer that shows the pressed faces again.
class LinesAndBets {
public:
    explicit LinesAndBets(Vexo& vexo);

    void payline_MouseDown(int Index);
    void payline_MouseUp(int Index);
    void pplay_MouseDown(int Index);
    void pplay_MouseUp(int Index);
    void tmrshowbuttons_Timer();

private:
    Vexo& m_v;
};

} // namespace vexo
