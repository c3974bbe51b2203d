#pragma once

#include <QString>

namespace vexo {

// One game at a time on a settings file: a lock the kernel keeps on a plain file beside it, taken without
// waiting and let go however the process ends (a kill included), so that a game that crashed never keeps
// the next one out. Nothing but a plain file is opened there: a FIFO would hold the open, a device or a
// link to one could never end a read, and no link is followed.
class RecordHold {
public:
    enum class State {
        notTaken,
        held,          // by this process
        heldElsewhere, // by another game that runs now
        unavailable    // something other than a plain file stands there, or the folder refuses one
    };

    // The lock's file: fileName beside the record.
    explicit RecordHold(QString fileName);
    // Removes the file, if it is still the one held, and lets go.
    ~RecordHold();
    RecordHold(const RecordHold&) = delete;
    RecordHold& operator=(const RecordHold&) = delete;

    // Tries once, never waits. A hold had stays had.
    State take();
    // Whether the file at the name is still the one held: another program can remove it, or put another
    // file in its place, which a second start would then hold too.
    bool stillHeld() const;
    // Keeps the name held: where the file there is no longer the one held, the hold goes to the plain file
    // that stands there now, or to a new one where none does, taken once, without waiting.
    State keep();
    State state() const { return m_state; }
    bool held() const { return m_state == State::held; }
    const QString& fileName() const { return m_fileName; }

    // Tells the game that holds the file that another start wanted it: the file's times change, and
    // nothing is opened.
    void knock() const;

private:
    QString m_fileName;
    State m_state = State::notTaken;
    int m_fd = -1;
};

} // namespace vexo
