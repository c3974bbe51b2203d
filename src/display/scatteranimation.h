#pragma once

namespace vexo {

class Vexo;

// With two or more specials in view every scatter's box cycles through eight colourings.
class ScatterAnimation {
public:
    explicit ScatterAnimation(Vexo& vexo);

    void Timerscatters_Timer();

private:
    Vexo& m_v;
};

} // namespace vexo
