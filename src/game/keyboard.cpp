#include "keyboard.h"

#include "game/spinchain.h"
#include "game/vexo.h"

namespace vexo {
namespace {
constexpr int kSpace = 32;
} // namespace

Keyboard::Keyboard(Vexo& vexo) : m_v(vexo) {}

void Keyboard::Form_KeyPress(int& KeyAscii)
{
    // A Space that may not spin now presses nothing and leaves every input as it was.
    if (KeyAscii == kSpace && !m_v.maySpin())
        return;
    GameState& st = m_v.st();
    VexoControls& ui = m_v.ui();
    if (m_v.machine().freespinmode())
        return;
    if (!m_v.spinRunning() && !m_v.machine().covers()) {
        m_v.sounds().play(Sound::noCredit);
        ui.pannomoney->show();
        m_v.repaint();
        return;
    }
    ui.autoplayon->setEnabled(false);
    if (++st.keycount > 1)
        return;
    if (KeyAscii == kSpace) {
        const int k = betButtonOf(m_v.machine().betperline());
        if (k != 0 && m_v.maySpin())
            m_v.spin().play_Click(k);
        st.keycount = 0;
        return;
    }
    KeyAscii = kSpace;
    st.keycount = 0;
}

} // namespace vexo
