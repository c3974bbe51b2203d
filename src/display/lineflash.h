#pragma once

namespace vexo {

class Vexo;

// The winning paylines take turns, five ticks each: the line's segments, its marker and the boxes over
// its winning cells blink together.
class LineFlash {
public:
    explicit LineFlash(Vexo& vexo);

    void tmrlineflash_Timer();

private:
    void showMarker(int line, bool shown);

    Vexo& m_v;
    int m_markedLine = 0; // the line whose marker the last tick set
};

} // namespace vexo
