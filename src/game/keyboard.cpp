#include "keyboard.h"

#include "common/machine.h"
#include "common/soundbank.h"
#include "game/evententry.h"
#include "game/ladders.h"
#include "game/pacer.h"
#include "game/vexocontrols.h"

#include <QKeyEvent>

namespace vexo {
namespace {
constexpr int kSpace = 32;
} // namespace

Keyboard::Keyboard(const Parts& parts) : m_p(parts)
{
    m_p.window.installEventFilter(this);
}

bool Keyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_p.window || event->type() != QEvent::KeyPress)
        return false;
    // Qt shows a key to the filters before it drops it at a disabled window: behind a secondary window
    // the keys are not the game's.
    if (!m_p.window.isEnabled() || !m_keypreview)
        return false;
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (text.isEmpty())
        return false;
    const int code = text.at(0).unicode();
    m_p.entry.handle([this, code] { Form_KeyPress(code); });
    return true;
}

void Keyboard::Form_KeyPress(int KeyAscii)
{
    const Machine& machine = m_p.machine;
    // A Space that may not spin now presses nothing and leaves every input as it was.
    if (KeyAscii == kSpace && !machine.maySpin())
        return;
    if (machine.freespinmode())
        return;
    if (!machine.spinRunning() && !machine.covers()) {
        m_p.sounds.play(Sound::noCredit);
        m_p.banners.pannomoney->show();
        m_p.pacer.repaintWindow();
        return;
    }
    m_p.bar.autoplayon->setEnabled(false);
    if (++m_keycount > 1)
        return;
    if (KeyAscii == kSpace) {
        const int k = betButtonOf(machine.betperline());
        if (k != 0 && machine.maySpin())
            m_p.bar.play.press(k);
    }
    m_keycount = 0;
}

void Keyboard::spinEnded()
{
    // A spin of a series leaves the keys to the free-spin run.
    if (!m_p.machine.freespinmode())
        m_keypreview = true;
}

void Keyboard::showPaused(Pause by)
{
    // The payline view takes the keys once it has put the reels away.
    if (by == Pause::gamble)
        m_keypreview = false;
}

} // namespace vexo
