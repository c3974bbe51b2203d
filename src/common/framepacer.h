#pragma once

#include <QtGlobal>

namespace vexo {

class Sleeper;

// Paces a run of animation frames by the sleeper's clock: frame n is due n periods after the run began,
// and its pause lasts what remains until then. The drawing between pauses is thus part of them instead
// of adding to them, and a frame drawn late does not pause at all, so the run keeps its nominal length.
// With a sleeper that keeps no clock every pause is the nominal one.
class FramePacer {
public:
    FramePacer(Sleeper& sleeper, int periodMs);

    void pause();

private:
    Sleeper& m_sleeper;
    int m_periodMs;
    qint64 m_due; // of the frame last paced; -1 without a clock
};

} // namespace vexo
