#include "linesandbets.h"

#include "game/spinchain.h"
#include "game/vexo.h"

namespace vexo {

LinesAndBets::LinesAndBets(Vexo& vexo) : m_v(vexo) {}

void LinesAndBets::payline_MouseDown(int Index)
{
    // A line change inside a running spin would book a stake that was never checked.
    if (m_v.spinRunning() || !m_v.machine().setLines(kLineLadder[Index]))
        return;
    VexoControls& ui = m_v.ui();
    qint16& counter = m_v.st().counter;
    const int lines = m_v.machine().howmanylines();

    ui.payline[Index]->setShown(false);
    for (counter = 1; counter <= 25; ++counter)
        ui.lin[counter]->setPicture(m_v.linepics().picture(counter));
    ui.lin[26]->setPicture(m_v.linepics().picture(1));
    for (counter = lines + 1; counter <= 25; ++counter)
        ui.lin[counter]->setPicture(m_v.linepics().picture(counter + 25));
    for (counter = 1; counter <= 15; ++counter)
        ui.flasher[counter]->hide();
}

void LinesAndBets::payline_MouseUp(int Index)
{
    m_v.ui().payline[Index]->setShown(true);
}

void LinesAndBets::pplay_MouseDown(int Index)
{
    // A face stays pressable over the open gamble and before a spin's lock: such a press is no press.
    if (!m_v.maySpin())
        return;
    m_v.ui().pplay[Index]->setShown(false);
    m_v.spin().play_Click(Index);
}

void LinesAndBets::pplay_MouseUp(int Index)
{
    m_v.ui().pplay[Index]->setShown(true);
}

void LinesAndBets::tmrshowbuttons_Timer()
{
    VexoControls& ui = m_v.ui();
    for (int k = 1; k <= 6; ++k)
        ui.pplay[k]->setShown(true);
    ui.btnoptions->setShown(true);
    ui.autoplayon->setShown(true);
    ui.doublebutton->setShown(true);
    m_v.yield();
}

} // namespace vexo
