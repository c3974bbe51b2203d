#include "lineflash.h"

#include "common/machine.h"
#include "common/spinresult.h"
#include "game/durations.h"
#include "game/evententry.h"
#include "game/gamestate.h"
#include "game/pacer.h"
#include "game/paylinesegments.h"
#include "game/vexocontrols.h"
#include "widgets/gametimer.h"

namespace vexo {
LineFlash::LineFlash(const Machine& machine, const SpinResult& result, GameState& state, ReelArea& reels,
                     PaylineSegments& segments, Pacer& pacer, GameTimer& tmrlineflash, EventEntry& entry)
    : m_machine(machine), m_result(result), m_st(state), m_reels(reels), m_segments(segments), m_pacer(pacer),
      m_timer(tmrlineflash), m_connections(entry)
{
    m_connections.on(&tmrlineflash, &GameTimer::ticked, [this] { tmrlineflash_Timer(); });
}

void LineFlash::showMarker(int line, bool shown)
{
    m_reels.lin[line]->setShown(shown);
    if (line == 1)
        m_reels.lin[kMarkers]->setShown(shown);
}

void LineFlash::tmrlineflash_Timer()
{
    GameState& st = m_st;
    qint16& counter = st.counter;
    const int lines = m_machine.howmanylines();
    const LinePays& pays = m_result.pays;

    int winners = 0;
    for (int line = 1; line <= lines; ++line)
        if (pays.winningline[line] > 0)
            ++winners;
    if (winners == 0) {
        m_timer.off();
        return;
    }

    ++st.flashstep;
    ++counter;
    for (;;) {
        if (st.currentline > lines || st.currentline < 1) {
            st.currentline = 1;
            st.flashstep = 1;
        }
        if (pays.winningline[st.currentline] == 0 || st.flashstep > ticks::perFlashedLine) {
            ++st.currentline;
            st.flashstep = 1;
            continue;
        }
        break;
    }
    if (counter > 1)
        counter = 0;
    if (st.flashstep == ticks::perFlashedLine)
        counter = 0;
    const bool on = counter == 1;

    const int line = pays.winningline[st.currentline];
    if (line >= 1 && line <= kPaylines) {
        // Segments the line does not use are hidden too: a line with fewer segments may follow one whose
        // last tick was left standing.
        m_segments.draw(line, on);
        // A turn cut short (fewer lines played) must not leave its marker hidden.
        if (m_markedLine != 0 && m_markedLine != line)
            showMarker(m_markedLine, true);
        showMarker(line, !on);
        m_markedLine = line;

        const auto cells = paylineCells(st.currentline);
        const int reels = pays.matchlength[st.currentline];
        if (reels >= 2 && reels <= kReels) {
            for (int reel = 1; reel <= reels; ++reel) {
                const int cell = cells[reel - 1];
                const bool wildStays = reel >= 2 && reel <= 4 && cell == m_result.draw.wildcell[reel];
                m_reels.flasher[cell]->setVisible(wildStays || on);
            }
        }
        m_pacer.yield();
    }
    m_pacer.paintChanges();
    m_pacer.pause(pauseMs::lineFlash);
}

} // namespace vexo
