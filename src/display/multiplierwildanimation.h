#pragma once

namespace vexo {

class Vexo;

// After a winning free spin the wilds in view turn with the sign of the multiplier in force over them.
class MultiplierWildAnimation {
public:
    explicit MultiplierWildAnimation(Vexo& vexo);

    void timerwild_Timer();

private:
    void drawBox(int cell);

    Vexo& m_v;
};

} // namespace vexo
