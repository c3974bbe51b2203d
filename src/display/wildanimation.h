#pragma once

namespace vexo {

class Vexo;

// The wilds of reels 2 to 4 turn in their boxes, 18 pictures forwards and back, in the normal game
// and on the spin that awards a series.
class WildAnimation {
public:
    explicit WildAnimation(Vexo& vexo);

    void Timer4_Timer();

private:
    Vexo& m_v;
};

} // namespace vexo
