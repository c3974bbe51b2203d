#pragma once

namespace vexo {

class Vexo;

// Space spins at the current bet while keyboard spinning is on.
class Keyboard {
public:
    explicit Keyboard(Vexo& vexo);

    // KeyAscii is the typed character; what the handler leaves in it goes on to the focused control.
    void Form_KeyPress(int& KeyAscii);

private:
    Vexo& m_v;
};

} // namespace vexo
