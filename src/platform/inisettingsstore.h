#pragma once

#include "common/ports.h"

#include <QMap>

class QLockFile;

namespace vexo {

// The per-user store: $XDG_CONFIG_HOME/zivirudu/zivirudu.ini, values kept as text. Writes wait in the
// store until sync() puts them on disk. A file that did not read whole is copied aside, once, before the
// store first rewrites it (the rewrite drops the lines it could not read): see asideFileName(). Only a
// regular file of a few kilobytes is read: one far larger is not read at all and is copied aside and
// replaced, and what is not a file (a FIFO, a device, a folder) is neither read nor written.
//
// A save holds the lock beside the file from its read of the file to its write, and waits about a second
// at most to get it. Qt's settings object waits for that lock without limit when it writes, and keeps what
// it read of a file by the file's name, so that another of its objects on that name can miss a rewrite:
// it only reads and writes copies of names never used before.
class IniSettingsStore final : public SettingsStore {
public:
    IniSettingsStore();
    // A store in a file of the caller's choosing (tests).
    explicit IniSettingsStore(const QString& fileName);
    ~IniSettingsStore() override;

    QString read(const QString& section, const QString& key) override;
    void write(const QString& section, const QString& key, const QString& text) override;
    bool sync() override;
    bool recordsUnread() const override { return m_unread; }

    // How long the next save waits for the lock on the file, in milliseconds.
    int lockWaitMs() const { return m_lockWaitMs; }

    // The first of fileName.unreadable, fileName.unreadable.2, ... that does not exist yet.
    static QString asideFileName(const QString& fileName);

private:
    // How long a save waits for the lock another writer holds on the file.
    static constexpr int kLockWaitMs = 1000;

    static QString path(const QString& section, const QString& key);
    void removeLeftovers();
    void load(const QByteArray& bytes);
    bool lock(QLockFile& lock);
    bool save();
    bool setAside();

    QString m_fileName;
    QMap<QString, QString> m_onFile;  // what the file held when last read or saved
    QMap<QString, QString> m_waiting; // written, not yet on disk
    bool m_read = false;              // m_onFile is what the file held: it was one the store may read
    bool m_unsaved = false;           // written since the last sync that reached the disk
    bool m_unreadable = false;        // the file on disk has lines that a rewrite drops
    bool m_setAside = false;          // and its copy is made
    bool m_unread = false;            // the file was far too large to read
    int m_lockWaitMs = kLockWaitMs;
};

} // namespace vexo
