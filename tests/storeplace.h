#pragma once

// A settings file in a temporary folder, as it is or where it cannot be written.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <utility>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace vexo::test {

enum class StorePlace {
    file,
    readOnlyFile,
    readOnlyFolder,
    folderInPlace,
    belowAFile,
    folderNotMadeYet,          // a first start: the game's own folder is not there either
    staleLockInReadOnlyFolder, // left by a writer that was killed; the folder does not let it be removed
    emptyLock,                 // made just now by a writer killed before it wrote its process id into it
    // Something other than a plain file where the game holds the file: nothing there may be opened.
    folderInPlaceOfTheLock,
    fifoInPlaceOfTheLock,
    linkToFifoInPlaceOfTheLock,
    deviceInPlaceOfTheLock, // made as root; a plain user cannot make one
    linkToDeviceInPlaceOfTheLock,
    danglingLinkInPlaceOfTheLock,
    fifo,
    linkToDevice, // a character device that never ends
    linkToFile,   // kept in a folder of dot-files
};

// Writes the bytes to the file whole, as another program would, in place of what it held.
inline bool writeFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Each thing other than a plain file that can stand where the game holds the file, with its row's name.
inline constexpr std::pair<const char*, StorePlace> kInPlaceOfTheLock[] = {
    {"folder in place of the lock", StorePlace::folderInPlaceOfTheLock},
    {"FIFO in place of the lock", StorePlace::fifoInPlaceOfTheLock},
    {"link to a FIFO in place of the lock", StorePlace::linkToFifoInPlaceOfTheLock},
    {"device in place of the lock", StorePlace::deviceInPlaceOfTheLock},
    {"link to a device in place of the lock", StorePlace::linkToDeviceInPlaceOfTheLock},
    {"dangling link in place of the lock", StorePlace::danglingLinkInPlaceOfTheLock},
};

// How another program takes the lock's file away from a running game: a cleaner of lock files removes it,
// a tool that syncs the folder renames a file of its own over it.
enum class TakenAway { removed, replaced };

inline bool takeAway(const QString& lock, TakenAway how)
{
    if (how == TakenAway::removed)
        return QFile::remove(lock);
    const QString synced = lock + QStringLiteral(".synced");
    return writeFile(synced, "synced\n") &&
           ::rename(QFile::encodeName(synced).constData(), QFile::encodeName(lock).constData()) == 0;
}

class SettingsFilePlace {
public:
    // Writes content (when there is any) to the settings file and makes the place.
    SettingsFilePlace(StorePlace place, const QByteArray& content)
        : m_place(place), m_file(m_dir.filePath(QStringLiteral("zivirudu.ini")))
    {
        if (!content.isEmpty())
            m_made = writeFile(m_file, content);
        switch (place) {
        case StorePlace::file: break;
        case StorePlace::readOnlyFile: QFile::setPermissions(m_file, QFile::ReadOwner); break;
        case StorePlace::readOnlyFolder:
            QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            break;
        case StorePlace::folderInPlace:
            m_made &= QDir(m_dir.path()).mkdir(QStringLiteral("zivirudu.ini"));
            break;
        case StorePlace::staleLockInReadOnlyFolder: {
            // The lock of a process of this machine that no longer runs (no process id reaches 2^22).
            QFile lock(m_file + QStringLiteral(".lock"));
            m_made &= lock.open(QIODevice::WriteOnly) &&
                      lock.write("4194304\nvavur_vexo\n" + QSysInfo::machineHostName().toUtf8() + '\n') > 0;
            lock.close();
            QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            break;
        }
        case StorePlace::emptyLock:
            m_made &= QFile(m_file + QStringLiteral(".lock")).open(QIODevice::WriteOnly);
            break;
        case StorePlace::folderInPlaceOfTheLock: m_made &= QDir(m_dir.path()).mkdir(lockName()); break;
        case StorePlace::fifoInPlaceOfTheLock:
            m_made &= ::mkfifo(QFile::encodeName(lock()).constData(), 0600) == 0;
            break;
        case StorePlace::linkToFifoInPlaceOfTheLock:
            m_made &=
                ::mkfifo(QFile::encodeName(fifo()).constData(), 0600) == 0 && QFile::link(fifo(), lock());
            break;
        case StorePlace::deviceInPlaceOfTheLock:
            // The device /dev/zero is: a read of it never ends.
            m_made &= ::mknod(QFile::encodeName(lock()).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0;
            break;
        case StorePlace::linkToDeviceInPlaceOfTheLock: m_made &= QFile::link(kDevice, lock()); break;
        case StorePlace::danglingLinkInPlaceOfTheLock:
            m_made &= QFile::link(m_dir.filePath(QStringLiteral("gone")), lock());
            break;
        case StorePlace::fifo: m_made &= ::mkfifo(QFile::encodeName(m_file).constData(), 0600) == 0; break;
        case StorePlace::linkToDevice: m_made &= QFile::link(kDevice, m_file); break;
        case StorePlace::linkToFile:
            m_made &= QDir(m_dir.path()).mkdir(QStringLiteral("dotfiles")) &&
                      QFile::rename(m_file, linked()) && QFile::link(linked(), m_file);
            break;
        case StorePlace::folderNotMadeYet:
            m_file = m_dir.filePath(QStringLiteral("zivirudu/zivirudu.ini"));
            break;
        case StorePlace::belowAFile: {
            QFile blocker(m_dir.filePath(QStringLiteral("zivirudu")));
            m_made &= blocker.open(QIODevice::WriteOnly);
            m_file = m_dir.filePath(QStringLiteral("zivirudu/zivirudu.ini"));
            break;
        }
        }
    }
    // The folder gets its rights back, so that it can be removed.
    ~SettingsFilePlace() { QFile::setPermissions(m_dir.path(), m_folderRights); }

    bool made() const { return m_made; }
    const QString& file() const { return m_file; }
    QString folder() const { return m_dir.path(); }

    // The file's bytes now; nothing where no plain file is (a FIFO would hold the read).
    QByteArray bytes() const
    {
        QFile f(m_file);
        return QFileInfo(m_file).isFile() && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The FIFOs, devices, folders and links are still what they were.
    bool stillInPlace() const
    {
        const QFileInfo info(m_file), lockInfo(lock());
        switch (m_place) {
        case StorePlace::fifo: return isFifo(m_file);
        case StorePlace::linkToDevice: return info.isSymLink() && info.symLinkTarget() == kDevice;
        case StorePlace::linkToFile: return info.isSymLink() && info.symLinkTarget() == linked();
        case StorePlace::folderInPlaceOfTheLock: return lockInfo.isDir() && !lockInfo.isSymLink();
        case StorePlace::fifoInPlaceOfTheLock: return isFifo(lock());
        case StorePlace::linkToFifoInPlaceOfTheLock:
            return lockInfo.isSymLink() && lockInfo.symLinkTarget() == fifo() && isFifo(fifo());
        case StorePlace::deviceInPlaceOfTheLock: {
            struct stat st {};
            return ::lstat(QFile::encodeName(lock()).constData(), &st) == 0 && S_ISCHR(st.st_mode);
        }
        case StorePlace::linkToDeviceInPlaceOfTheLock:
            return lockInfo.isSymLink() && lockInfo.symLinkTarget() == kDevice;
        case StorePlace::danglingLinkInPlaceOfTheLock: return lockInfo.isSymLink() && !lockInfo.exists();
        default: return true;
        }
    }

    // Whether something other than a plain file stands where the game holds the file.
    static bool blocksTheHold(StorePlace place)
    {
        return place >= StorePlace::folderInPlaceOfTheLock &&
               place <= StorePlace::danglingLinkInPlaceOfTheLock;
    }
    // Only root makes a device.
    static bool canBeMade(StorePlace place)
    {
        return place != StorePlace::deviceInPlaceOfTheLock || ::geteuid() == 0;
    }

    // Running as root, permissions stop no write.
    static bool permissionsHold(StorePlace place)
    {
        return (place != StorePlace::readOnlyFile && place != StorePlace::readOnlyFolder &&
                place != StorePlace::staleLockInReadOnlyFolder) ||
               ::geteuid() != 0;
    }

    // Where the game holds the file.
    QString lock() const { return m_file + QStringLiteral(".lock"); }

private:
    inline static const QString kDevice = QStringLiteral("/dev/zero");
    static QString lockName() { return QStringLiteral("zivirudu.ini.lock"); }
    QString linked() const { return m_dir.filePath(QStringLiteral("dotfiles/zivirudu.ini")); }
    QString fifo() const { return m_dir.filePath(QStringLiteral("a-fifo")); }
    static bool isFifo(const QString& name)
    {
        struct stat st {};
        return ::lstat(QFile::encodeName(name).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    }

    StorePlace m_place;
    QTemporaryDir m_dir;
    QFile::Permissions m_folderRights = QFileInfo(m_dir.path()).permissions();
    QString m_file;
    bool m_made = true;
};

} // namespace vexo::test
