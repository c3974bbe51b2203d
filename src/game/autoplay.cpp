#include "autoplay.h"

#include "common/playerrecord.h"
#include "common/vocabulary.h"
#include "game/spinchain.h"
#include "game/vexo.h"

#include <limits>

namespace vexo {
namespace {

const QString kNotice = QStringLiteral(" ..............PLEASE READ.................\r"
                                       " When you use this function all other Functions are\r"
                                       "   unavailable to you until you turn the Autoplay OFF \r"
                                       " To turn Autoplay OFF Click on the Autoplayoff button.\r"
                                       "  \r"
                                       "  This message will not appear again");

} // namespace

Autoplay::Autoplay(Vexo& vexo) : m_v(vexo) {}

void Autoplay::autoplayon_MouseDown()
{
    // Switching on presses a spin at once: inside a running spin it does nothing at all.
    if (!m_v.maySpin())
        return;
    VexoControls& ui = m_v.ui();
    GameState& st = m_v.st();
    SettingsStore& store = m_v.ports().store;

    ui.autoplayon->setShown(false);
    m_v.setKeyPreview(false);
    qint64 stored = 0;
    if (parseDecimal(store.read(kNoticeSection, kNoticeKey), std::numeric_limits<qint16>::min(),
                     std::numeric_limits<qint16>::max(), stored))
        m_noticeshown = static_cast<short>(stored);
    if (m_noticeshown == 0)
        m_v.message(kNotice, MessageStyle::information, kMessageTitle);
    m_noticeshown = -1;
    store.write(kNoticeSection, kNoticeKey, QStringLiteral("-1"));
    store.sync();
    m_v.timers().tmrautospin->on();
    const int k = betButtonOf(m_v.machine().betperline());
    if (k == 0)
        return;
    st.autoplaymode = kAutoplayOn;
    ui.autoplayoff->setEnabled(true);
    m_v.spin().play_Click(k);
}

void Autoplay::autoplayon_MouseUp()
{
    m_v.ui().autoplayon->setShown(true);
}

void Autoplay::autoplayoff_MouseDown()
{
    VexoControls& ui = m_v.ui();
    ui.autoplayoff->setShown(false);
    // Off at once, so that no further spin starts during the yield.
    m_v.st().autoplaymode = 0;
    m_v.yield();
    m_v.st().autoplaymode = 0;
    ui.setBetInputs(true);
    ui.coinsin->setEnabled(true);
    ui.notes->setEnabled(true);
    m_v.timers().tmrautospin->off();
    m_v.setKeyPreview(true);
}

void Autoplay::autoplayoff_MouseUp()
{
    m_v.ui().autoplayoff->setShown(true);
}

void Autoplay::tmrautospin_Timer()
{
    GameState& st = m_v.st();
    const auto due = [&] { return st.autoplaymode > 0 && st.tickcount >= st.autospindelay && m_v.maySpin(); };
    if (!due())
        return;
    const int k = betButtonOf(m_v.machine().betperline());
    if (k == 1) {
        m_v.yield();
        // The player may have switched autoplay off, or spun, meanwhile: a spin in the yield starts the
        // rest anew.
        if (!due())
            return;
    }
    st.tickcount = 0;
    if (k != 0)
        m_v.spin().play_Click(k);
}

void Autoplay::tmrtick_Timer()
{
    GameState& st = m_v.st();
    if (st.tickcount < std::numeric_limits<qint16>::max())
        ++st.tickcount;
}

} // namespace vexo
