#include "wincounter.h"

#include "common/machine.h"
#include "common/money.h"
#include "common/spinresult.h"
#include "common/wintables.h"
#include "game/evententry.h"
#include "game/freespins.h"
#include "game/pacer.h"
#include "game/vexocontrols.h"
#include "widgets/gametimer.h"

#include <algorithm>

namespace vexo {

WinCounter::WinCounter(const Parts& parts) : m_p(parts), m_connections(parts.entry)
{
    m_connections.on(&m_p.Timerwincounter, &GameTimer::ticked, [this] { Timerwincounter_Timer(); });
}

void WinCounter::Timerwincounter_Timer()
{
    m_p.pacer.yield();
    // A spin that started in the yield stopped the count-up: what this tick would show is gone.
    if (!m_p.Timerwincounter.isOn())
        return;
    TopDisplay& meters = m_p.meters;
    const Machine& machine = m_p.machine;

    if (machine.freespinmode()) {
        meters.showWin(machine.freespinwin());
        m_p.Timerwincounter.off();
        setCaption(meters.Lblcurrentwin, coinText(machine.thiswin()));
        forget();
        m_p.banners.takewin->setEnabled(false);
        m_p.pacer.yield();
        m_p.series.countedUp();
        return;
    }

    const qint32 thiswin = machine.thiswin();
    if (machine.record().winroll == 0)
        m_wincounted = thiswin;
    // Shown only, never credited: it stops at the win.
    m_wincounted = static_cast<qint32>(std::min<qint64>(qint64(m_wincounted) + m_winstep, thiswin));
    m_winstep = static_cast<qint16>(countupStep(m_wincounted));
    if (m_wincounted < thiswin) {
        meters.showWin(m_wincounted);
        return;
    }
    meters.showWin(thiswin);
    meters.showCredit(machine.record().bank);
    m_p.Timerwincounter.off();
    m_wincounted = 0;
}

void WinCounter::forget()
{
    m_wincounted = 0;
    m_winstep = 0;
}

void WinCounter::paidSpinPressed()
{
    m_wincounted = 0;
}

void WinCounter::showStopped()
{
    // A free spin leaves the meter to the hand-over of the last one.
    if (!m_p.machine.freespinmode())
        m_p.Timerwincounter.off();
}

void WinCounter::resultShown(const SpinResult& result)
{
    // A win is counted from one coin on.
    if (result.pays.win > 0)
        m_winstep = 1;
}

void WinCounter::spinEnded()
{
    // A win is counted up into the meter; in a series the meter shows the totals.
    if (m_p.machine.freespinmode() || m_p.machine.thiswin() >= 1) {
        m_p.Timerwincounter.on();
        return;
    }
    setCaption(m_p.meters.LABWIN, QStringLiteral("No Win"));
    setCaption(m_p.meters.lblwin, QString());
}

void WinCounter::seriesAwarded()
{
    m_p.Timerwincounter.off();
}

void WinCounter::seriesCollected()
{
    forget();
}

void WinCounter::showPaused(Pause by)
{
    // The gamble shows the amount at risk instead.
    if (by == Pause::gamble)
        m_p.Timerwincounter.off();
}

} // namespace vexo
