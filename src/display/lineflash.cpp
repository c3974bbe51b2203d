#include "lineflash.h"

#include "game/vexo.h"

namespace vexo {
namespace {
constexpr int kTicksPerLine = 5;
constexpr int kTickPauseMs = 150;
} // namespace

LineFlash::LineFlash(Vexo& vexo) : m_v(vexo) {}

void LineFlash::showMarker(int line, bool shown)
{
    VexoControls& ui = m_v.ui();
    ui.lin[line]->setVisible(shown);
    if (line == 1)
        ui.lin[26]->setVisible(shown);
}

void LineFlash::tmrlineflash_Timer()
{
    GameState& st = m_v.st();
    VexoControls& ui = m_v.ui();
    qint16& counter = st.counter;
    const int lines = m_v.machine().howmanylines();

    int winners = 0;
    for (int line = 1; line <= lines; ++line)
        if (st.winningline[line] > 0)
            ++winners;
    if (winners == 0) {
        m_v.timers().tmrlineflash->off();
        return;
    }

    ++st.flashstep;
    ++counter;
    for (;;) {
        if (st.currentline > lines || st.currentline < 1) {
            st.currentline = 1;
            st.flashstep = 1;
        }
        if (st.winningline[st.currentline] == 0 || st.flashstep > kTicksPerLine) {
            ++st.currentline;
            st.flashstep = 1;
            continue;
        }
        break;
    }
    if (counter > 1)
        counter = 0;
    if (st.flashstep == kTicksPerLine)
        counter = 0;
    const bool on = counter == 1;

    const int line = st.winningline[st.currentline];
    if (line >= 1 && line <= kPaylines) {
        // Segments the line does not use are hidden too: a line with fewer segments may follow one whose
        // last tick was left standing.
        m_v.drawPayline(line, on);
        // A turn cut short (fewer lines played) must not leave its marker hidden.
        if (m_markedLine != 0 && m_markedLine != line)
            showMarker(m_markedLine, true);
        showMarker(line, !on);
        m_markedLine = line;

        const auto cells = paylineCells(st.currentline);
        const int reels = st.matchlength[st.currentline];
        if (reels >= 2 && reels <= kReels) {
            for (int reel = 1; reel <= reels; ++reel) {
                const int cell = cells[reel - 1];
                const bool wildStays = reel >= 2 && reel <= 4 && cell == st.wildcell[reel];
                ui.flasher[cell]->setVisible(wildStays || on);
            }
        }
        m_v.yield();
    }
    m_v.repaint();
    m_v.pause(kTickPauseMs);
}

} // namespace vexo
