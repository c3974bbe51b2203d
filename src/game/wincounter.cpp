#include "wincounter.h"

#include "common/money.h"
#include "common/wintables.h"
#include "game/vexo.h"

#include <algorithm>

namespace vexo {

WinCounter::WinCounter(Vexo& vexo) : m_v(vexo) {}

void WinCounter::Timerwincounter_Timer()
{
    m_v.yield();
    GameState& st = m_v.st();
    VexoControls& ui = m_v.ui();
    const VexoTimers& timers = m_v.timers();

    const Machine& machine = m_v.machine();
    if (machine.freespinmode()) {
        setCaption(ui.LABWIN, coinText(machine.freespinwin()));
        setCaption(ui.lblwin, dollartext(machine.freespinwin()));
        timers.Timerwincounter->off();
        setCaption(ui.Lblcurrentwin, coinText(machine.thiswin()));
        st.wincounted = 0;
        st.winstep = 0;
        ui.takewin->setEnabled(false);
        m_v.yield();
        timers.Timerrespin->on();
        return;
    }

    const qint32 thiswin = machine.thiswin();
    if (machine.record().winroll == 0)
        st.wincounted = thiswin;
    // Shown only, never credited: it stops at the win.
    st.wincounted = static_cast<qint32>(std::min<qint64>(qint64(st.wincounted) + st.winstep, thiswin));
    st.winstep = static_cast<qint16>(countupStep(st.wincounted));
    if (st.wincounted < thiswin) {
        setCaption(ui.LABWIN, coinText(st.wincounted));
        setCaption(ui.lblwin, dollartext(st.wincounted));
        return;
    }
    setCaption(ui.LABWIN, coinText(thiswin));
    setCaption(ui.lblwin, dollartext(thiswin));
    m_v.showCredit();
    timers.Timerwincounter->off();
    st.wincounted = 0;
}

} // namespace vexo
