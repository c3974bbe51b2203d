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
#include "game/restclock.h"
#include "game/vexocontrols.h"
#include "widgets/gametimer.h"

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
    m_connections.on(&m_p.tmrautospin, &GameTimer::ticked, [this] { tmrautospin_Timer(); });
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
    m_p.keyboard.offForAutoSpins();
    qint64 stored = 0;
    if (parseDecimal(store.read(kNoticeSection, kNoticeKey), std::numeric_limits<qint16>::min(),
                     std::numeric_limits<qint16>::max(), stored))
        m_noticeshown = static_cast<short>(stored);
    if (m_noticeshown == 0)
        m_p.messages.show(kNotice, MessageStyle::information, kMessageTitle);
    m_noticeshown = -1;
    store.write(kNoticeSection, kNoticeKey, QStringLiteral("-1"));
    store.sync();
    m_p.tmrautospin.on();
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
    m_p.tmrautospin.off();
    m_p.keyboard.onAfterAutoSpins();
}

void Autoplay::autoplayoff_MouseUp()
{
    m_p.bar.autoplayoff->setShown(true);
}

void Autoplay::tmrautospin_Timer()
{
    // The next spin waits for the reels to have rested a while.
    const auto due = [this] {
        return isOn() && m_p.rest.ticks() >= ticks::autospindelay && m_p.machine.maySpin();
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
    m_p.rest.restart();
    if (k != 0)
        m_p.bar.play.press(k);
}

void Autoplay::reelsStopped()
{
    // Its own spin at rest: the next one waits for the reels to have rested. A series spins by its own
    // run, and gives autoplay back when it ends.
    if (isOn() && !m_p.machine.freespinmode())
        m_p.tmrautospin.on();
}

void Autoplay::seriesAwarded()
{
    m_p.tmrautospin.off();
}

void Autoplay::seriesEnded()
{
    if (isOn())
        m_p.tmrautospin.on();
}

void Autoplay::seriesCollected()
{
    // The player collects: autoplay is off, and its timer stays off.
    if (!isOn())
        m_p.tmrautospin.off();
}

void Autoplay::showPaused(Pause by)
{
    // Autoplay keeps its mode: it pauses.
    if (by == Pause::paylineView)
        m_p.tmrautospin.off();
}

void Autoplay::showResumed(Pause by)
{
    // A series keeps autoplay paused until its end.
    if (by == Pause::paylineView && isOn() && !m_p.machine.seriesUnderWay())
        m_p.tmrautospin.on();
}

} // namespace vexo
