#include "lineflash.h"

#include "common/machine.h"
#include "game/durations.h"
#include "game/evententry.h"
#include "game/pacer.h"
#include "game/paylinesegments.h"
#include "game/vexocontrols.h"
#include "widgets/gametimer.h"

namespace vexo {
namespace {
// Where the window's loops over the line markers leave the blink phase: past lit.
constexpr qint16 kPastLit = 2;
} // namespace

LineFlash::LineFlash(const Parts& parts) : m_p(parts), m_connections(parts.entry)
{
    m_connections.on(&m_p.tmrlineflash, &GameTimer::ticked, [this] { tmrlineflash_Timer(); });
}

void LineFlash::paidSpinPressed()
{
    m_currentline = 0;
}

void LineFlash::stop()
{
    m_p.tmrlineflash.off();
}

void LineFlash::afterMarkerLoop()
{
    m_counter = kPastLit;
}

void LineFlash::showStopped()
{
    stop();
}

void LineFlash::reelsReset()
{
    stop();
    // The reset shows every marker.
    m_markedLine = 0;
    afterMarkerLoop();
}

void LineFlash::resultShown(const SpinResult&)
{
    // From the lowest winning line.
    m_currentline = static_cast<qint16>(m_p.machine.howmanylines() + 1);
    m_p.tmrlineflash.on();
}

void LineFlash::spinUnlocked()
{
    afterMarkerLoop();
}

void LineFlash::showPaused(Pause)
{
    stop();
}

void LineFlash::showResumed(Pause by)
{
    // The gamble took the win the flash showed; the payline view gives it back where it stopped.
    if (by == Pause::paylineView)
        m_p.tmrlineflash.on();
}

void LineFlash::reelsPutAway()
{
    // Again: a spin in the payline view's yields has shown a result of its own.
    stop();
}

void LineFlash::linesChosen()
{
    afterMarkerLoop();
}

void LineFlash::coinsDropping()
{
    stop();
}

void LineFlash::showMarker(int line, bool shown)
{
    m_p.reels.lin[line]->setShown(shown);
    if (line == 1)
        m_p.reels.lin[kMarkers]->setShown(shown);
}

void LineFlash::tmrlineflash_Timer()
{
    const int lines = m_p.machine.howmanylines();
    const LinePays& pays = m_p.shown.pays;

    int winners = 0;
    for (int line = 1; line <= lines; ++line)
        if (pays.winningline[line] > 0)
            ++winners;
    if (winners == 0) {
        m_p.tmrlineflash.off();
        return;
    }

    ++m_flashstep;
    ++m_counter;
    for (;;) {
        if (m_currentline > lines || m_currentline < 1) {
            m_currentline = 1;
            m_flashstep = 1;
        }
        if (pays.winningline[m_currentline] == 0 || m_flashstep > ticks::perFlashedLine) {
            ++m_currentline;
            m_flashstep = 1;
            continue;
        }
        break;
    }
    if (m_counter > 1)
        m_counter = 0;
    if (m_flashstep == ticks::perFlashedLine)
        m_counter = 0;
    const bool on = m_counter == 1;

    const int line = pays.winningline[m_currentline];
    if (line >= 1 && line <= kPaylines) {
        // Segments the line does not use are hidden too: a line with fewer segments may follow one whose
        // last tick was left standing.
        m_p.segments.draw(line, on);
        // A turn cut short (fewer lines played) must not leave its marker hidden.
        if (m_markedLine != 0 && m_markedLine != line)
            showMarker(m_markedLine, true);
        showMarker(line, !on);
        m_markedLine = line;

        const auto cells = paylineCells(m_currentline);
        const int reels = pays.matchlength[m_currentline];
        if (reels >= 2 && reels <= kReels) {
            for (int reel = 1; reel <= reels; ++reel) {
                const int cell = cells[reel - 1];
                const bool wildStays = reel >= 2 && reel <= 4 && cell == m_p.shown.draw.wildcell[reel];
                m_p.reels.flasher[cell]->setVisible(wildStays || on);
            }
        }
        m_p.pacer.yield();
    }
    m_p.pacer.paintChanges();
    m_p.pacer.pause(pauseMs::lineFlash);
}

} // namespace vexo
