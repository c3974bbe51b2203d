#include "recordhold.h"

#include <QFile>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexo {
namespace {

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

RecordHold::RecordHold(QString fileName) : m_fileName(std::move(fileName)) {}

RecordHold::~RecordHold()
{
    if (m_fd < 0)
        return;
    // Removed while still held, and only if it is still ours: a start waiting on it sees the name gone
    // once it gets the lock, and tries again on a new file.
    const QByteArray path = QFile::encodeName(m_fileName);
    struct stat ours {};
    struct stat there {};
    if (::fstat(m_fd, &ours) == 0 && ::lstat(path.constData(), &there) == 0 && sameFile(ours, there))
        ::unlink(path.constData());
    ::close(m_fd);
}

RecordHold::State RecordHold::take()
{
    if (m_state == State::held)
        return m_state;
    const QByteArray path = QFile::encodeName(m_fileName);
    // A game that ends removes the file between another's open and its lock: that one tries again.
    for (int tries = 0; tries < 4; ++tries) {
        // Judged before it is opened, and opened only as what it was judged to be.
        struct stat there {};
        const bool exists = ::lstat(path.constData(), &there) == 0;
        if ((!exists && errno != ENOENT) || (exists && !S_ISREG(there.st_mode)))
            return m_state = State::unavailable;
        // Only read, never written: a lock the player may not write still holds. Not passed on to the
        // programs the game starts (a browser would keep it after the game ends).
        const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        const int fd = ::open(path.constData(), exists ? flags : flags | O_CREAT | O_EXCL, 0666);
        if (fd < 0) {
            if (errno == EEXIST || errno == ENOENT)
                continue;
            return m_state = State::unavailable;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || (exists && !sameFile(opened, there))) {
            ::close(fd);
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return m_state = error == EWOULDBLOCK ? State::heldElsewhere : State::unavailable;
        }
        struct stat now {};
        if (::lstat(path.constData(), &now) == 0 && sameFile(opened, now)) {
            m_fd = fd;
            return m_state = State::held;
        }
        ::close(fd);
    }
    return m_state = State::unavailable;
}

bool RecordHold::stillHeld() const
{
    struct stat ours {};
    struct stat there {};
    return m_fd >= 0 && ::fstat(m_fd, &ours) == 0 &&
           ::lstat(QFile::encodeName(m_fileName).constData(), &there) == 0 && sameFile(ours, there);
}

RecordHold::State RecordHold::keep()
{
    if (m_state == State::held) {
        if (stillHeld())
            return m_state;
        // The file held is no longer the lock anyone finds: holding it keeps no one out.
        ::close(std::exchange(m_fd, -1));
        m_state = State::notTaken;
    }
    return take();
}

void RecordHold::knock() const
{
    ::utimensat(AT_FDCWD, QFile::encodeName(m_fileName).constData(), nullptr, AT_SYMLINK_NOFOLLOW);
}

} // namespace vexo
