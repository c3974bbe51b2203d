#pragma once

namespace vexo {

class Vexo;

// Autoplay repeats spins at the current bet; the tick counter is the clock it waits on.
class Autoplay {
public:
    explicit Autoplay(Vexo& vexo);

    void autoplayon_MouseDown();
    void autoplayon_MouseUp();
    void autoplayoff_MouseDown();
    void autoplayoff_MouseUp();
    void tmrautospin_Timer();
    void tmrtick_Timer();

private:
    Vexo& m_v;
    short m_noticeshown = 0;
};

} // namespace vexo
