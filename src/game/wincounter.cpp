/*
 * Drives the win meter from Timerwincounter's ticks. Each tick first yields, then either shows a
 * series' totals and starts Timerrespin, or moves the counted win one step toward the machine's
 * win and stops the timer once it gets there.
 */
#include "wincounter.h"

#include "common/machine.h"
#include "common/money.h"
#include "common/wintables.h"
#include "game/evententry.h"
#include "game/gamestate.h"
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
    // Pending events run here and may switch the timer off, so its state is checked only
    // afterward.
    m_p.pacer.yield();
    // A spin that started in the yield stopped the count-up: what this tick would show is gone.
    if (!m_p.Timerwincounter.isOn())
        return;
    GameState& st = m_p.state;
    TopDisplay& meters = m_p.meters;
    const Machine& machine = m_p.machine;

    if (machine.freespinmode()) {
        meters.showWin(machine.freespinwin());
        m_p.Timerwincounter.off();
        setCaption(meters.Lblcurrentwin, coinText(machine.thiswin()));
        st.wincounted = 0;
        st.winstep = 0;
        m_p.banners.takewin->setEnabled(false);
        // A second yield runs before the respin timer starts.
        m_p.pacer.yield();
        m_p.Timerrespin.on();
        return;
    }

    const qint32 thiswin = machine.thiswin();
    // With no roll-up the count jumps straight to the full win.
    if (machine.record().winroll == 0)
        st.wincounted = thiswin;
    // Shown only, never credited: it stops at the win.
    st.wincounted = static_cast<qint32>(std::min<qint64>(qint64(st.wincounted) + st.winstep, thiswin));
    // Each step is derived from the amount counted so far.
    st.winstep = static_cast<qint16>(countupStep(st.wincounted));
    if (st.wincounted < thiswin) {
        meters.showWin(st.wincounted);
        return;
    }
    // The final tick shows the exact win and the credit, then stops the timer.
    meters.showWin(thiswin);
    meters.showCredit(machine.record().bank);
    m_p.Timerwincounter.off();
    st.wincounted = 0;
}

} // namespace vexo
