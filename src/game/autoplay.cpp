#include "autoplay.h"

#include "common/machine.h"
#include "common/playerrecord.h"
#include "common/ports.h"
#include "common/vocabulary.h"
#include "game/durations.h"
#include "game/evententry.h"
#include "game/keyboard.h"
#include "game/ladders.h"
#include "game/pacer.h"
#include "game/vexocontrols.h"
#include "game/vexotimers.h"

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

Autoplay::Autoplay(const Parts& parts) : m_p(parts), m_connections(parts.entry)
{
    m_connections.on(m_p.timers.tmrtick, &GameTimer::ticked, [this] { tmrtick_Timer(); });
    m_connections.on(m_p.timers.tmrautospin, &GameTimer::ticked, [this] { tmrautospin_Timer(); });
    m_connections.on(m_p.bar.autoplayon, &PictureButton::pressed, [this] { autoplayon_MouseDown(); });
    m_connections.on(m_p.bar.autoplayon, &PictureButton::released, [this] { autoplayon_MouseUp(); });
    m_connections.on(m_p.bar.autoplayoff, &PictureButton::pressed, [this] { autoplayoff_MouseDown(); });
    m_connections.on(m_p.bar.autoplayoff, &PictureButton::released, [this] { autoplayoff_MouseUp(); });
}

void Autoplay::autoplayon_MouseDown()
{
    // Switching on presses a spin at once: inside a running spin it does nothing at all.
    if (!m_p.machine.maySpin())
        return;
    SettingsStore& store = m_p.store;

    m_p.bar.autoplayon->setShown(false);
    m_p.keyboard.setKeypreview(false);
    qint64 stored = 0;
    if (parseDecimal(store.read(kNoticeSection, kNoticeKey), std::numeric_limits<qint16>::min(),
                     std::numeric_limits<qint16>::max(), stored))
        m_noticeshown = static_cast<short>(stored);
    if (m_noticeshown == 0)
        m_p.messages.show(kNotice, MessageStyle::information, kMessageTitle);
    m_noticeshown = -1;
    store.write(kNoticeSection, kNoticeKey, QStringLiteral("-1"));
    store.sync();
    m_p.timers.tmrautospin->on();
    const int k = betButtonOf(m_p.machine.betperline());
    if (k == 0)
        return;
    m_autoplaymode = kOn;
    m_p.bar.autoplayoff->setEnabled(true);
    m_p.bar.play.press(k);
}

void Autoplay::autoplayon_MouseUp()
{
    m_p.bar.autoplayon->setShown(true);
}

void Autoplay::autoplayoff_MouseDown()
{
    ButtonBar& bar = m_p.bar;
    bar.autoplayoff->setShown(false);
    // Off at once, so that no further spin starts during the yield.
    m_autoplaymode = 0;
    m_p.pacer.yield();
    m_autoplaymode = 0;
    bar.setBetInputs(true);
    bar.coinsin->setEnabled(true);
    bar.notes->setEnabled(true);
    m_p.timers.tmrautospin->off();
    m_p.keyboard.setKeypreview(true);
}

void Autoplay::autoplayoff_MouseUp()
{
    m_p.bar.autoplayoff->setShown(true);
}

void Autoplay::tmrautospin_Timer()
{
    // The next spin waits for the reels to have rested a while.
    const auto due = [this] {
        return isOn() && m_tickcount >= ticks::autospindelay && m_p.machine.maySpin();
    };
    if (!due())
        return;
    const int k = betButtonOf(m_p.machine.betperline());
    if (k == 1) {
        m_p.pacer.yield();
        // The player may have switched autoplay off, or spun, meanwhile: a spin in the yield starts the
        // rest anew.
        if (!due())
            return;
    }
    m_tickcount = 0;
    if (k != 0)
        m_p.bar.play.press(k);
}

void Autoplay::tmrtick_Timer()
{
    if (m_tickcount < std::numeric_limits<qint16>::max())
        ++m_tickcount;
}

} // namespace vexo
