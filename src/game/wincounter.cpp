#include "wincounter.h"

#include "common/money.h"
#include "common/wintables.h"
#include "game/vexo.h"

namespace vexo {

WinCounter::WinCounter(Vexo& vexo) : m_v(vexo) {}

void WinCounter::Timerwincounter_Timer()
{
    m_v.yield();
    GameState& st = m_v.st();
    VexoControls& ui = m_v.ui();
    const VexoTimers& timers = m_v.timers();

    if (st.freespinmode) {
        setCaption(ui.LABWIN, coinText(st.freespinwin));
        setCaption(ui.lblwin, dollartext(st.freespinwin));
        timers.Timerwincounter->off();
        setCaption(ui.Lblcurrentwin, coinText(st.thiswin));
        st.wincounted = 0;
        st.winstep = 0;
        ui.takewin->setEnabled(false);
        m_v.yield();
        timers.Timerrespin->on();
        return;
    }

    if (m_v.record().winroll == 0)
        st.wincounted = st.thiswin;
    st.wincounted = clampToInt32(qint64(st.wincounted) + st.winstep);
    st.winstep = static_cast<qint16>(countupStep(st.wincounted));
    if (st.wincounted < st.thiswin) {
        setCaption(ui.LABWIN, coinText(st.wincounted));
        setCaption(ui.lblwin, dollartext(st.wincounted));
        return;
    }
    setCaption(ui.LABWIN, coinText(st.thiswin));
    setCaption(ui.lblwin, dollartext(st.thiswin));
    m_v.showCredit();
    timers.Timerwincounter->off();
    st.wincounted = 0;
}

} // namespace vexo
