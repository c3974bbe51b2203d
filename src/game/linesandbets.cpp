/*
 * Wires the line buttons and the bet faces to handlers that run through the event entry. A line
 * press sets the lines on the machine and redraws the line numbers. A face press hides that face
 * and presses the hidden bet button with the same number. tmrshowbuttons shows the faces and the
 * other buttons again.
 */
#include "linesandbets.h"

#include "common/machine.h"
#include "game/evententry.h"
#include "game/ladders.h"
#include "game/pacer.h"
#include "game/spinwatcher.h"
#include "game/vexocontrols.h"
#include "widgets/gametimer.h"
#include "widgets/imagelist.h"

namespace vexo {

LinesAndBets::LinesAndBets(const Parts& parts) : m_p(parts), m_connections(parts.entry)
{
    m_connections.on(&m_p.tmrshowbuttons, &GameTimer::ticked, [this] { tmrshowbuttons_Timer(); });
    // The loops run from 1, as the ladders do, and k is captured by value so each button keeps its
    // own index.
    for (int k = 1; k <= kLineButtons; ++k) {
        m_connections.on(m_p.bar.payline[k], &PictureButton::pressed, [this, k] { payline_MouseDown(k); });
        m_connections.on(m_p.bar.payline[k], &PictureButton::released, [this, k] { payline_MouseUp(k); });
    }
    for (int k = 1; k <= kBetButtons; ++k) {
        m_connections.on(m_p.bar.pplay[k], &PictureButton::pressed, [this, k] { pplay_MouseDown(k); });
        m_connections.on(m_p.bar.pplay[k], &PictureButton::released, [this, k] { pplay_MouseUp(k); });
    }
}

void LinesAndBets::payline_MouseDown(int Index)
{
    Machine& machine = m_p.machine;
    // A line change inside a running spin would book a stake that was never checked.
    if (machine.spinRunning() || !machine.setLines(kLineLadder[Index]))
        return;
    ReelArea& reels = m_p.reels;
    const ImageList& linepics = m_p.linepics;
    const int lines = machine.howmanylines();

    // The pressed button stays hidden until its mouse-up.
    m_p.bar.payline[Index]->setShown(false);
    for (int line = 1; line <= kPaylines; ++line)
        reels.lin[line]->setPicture(linepics.picture(line));
    reels.lin[kMarkers]->setPicture(linepics.picture(1));
    // The lines not played show their grey numbers.
    for (int line = lines + 1; line <= kPaylines; ++line)
        reels.lin[line]->setPicture(linepics.picture(line + kPaylines));
    reels.hideHighlightBoxes();
    m_p.watchers.linesChosen();
}

void LinesAndBets::payline_MouseUp(int Index)
{
    m_p.bar.payline[Index]->setShown(true);
}

void LinesAndBets::pplay_MouseDown(int Index)
{
    // A face stays pressable over the open gamble and before a spin's lock: such a press is no press.
    if (!m_p.machine.maySpin())
        return;
    m_p.bar.pplay[Index]->setShown(false);
    // Face k and hidden bet button k share the ladder's bet per line.
    m_p.bar.play.press(Index);
}

void LinesAndBets::pplay_MouseUp(int Index)
{
    m_p.bar.pplay[Index]->setShown(true);
}

void LinesAndBets::tmrshowbuttons_Timer()
{
    ButtonBar& bar = m_p.bar;
    for (int k = 1; k <= kBetButtons; ++k)
        bar.pplay[k]->setShown(true);
    bar.btnoptions->setShown(true);
    bar.autoplayon->setShown(true);
    bar.doublebutton->setShown(true);
    // Lets pending events run once the buttons have been shown again.
    m_p.pacer.yield();
}

} // namespace vexo
