#pragma once

#include "common/ports.h"
#include "recordhold.h"

#include <QMap>

#include <ctime>
#include <sys/types.h>

namespace vexo {

// The per-user store: $XDG_CONFIG_HOME/zivirudu/zivirudu.ini, values kept as text. Writes wait in the
// store until sync() puts them on disk.
//
// One game at a time keeps the file: the store holds it from its start to its end (RecordHold, on
// zivirudu.ini.lock beside it), and a store that finds it held by another game reads it, but saves
// nothing while that game holds it. Each save first makes sure that the file at the lock's name is still
// the one held, and holds the one there now where another program took it away.
//
// Every read of the file, at start and at each save, judges what it finds. A file that does not read whole
// is copied aside (to zivirudu.ini.unreadable, or .unreadable.2, .3, ... where that is taken) before a
// save rewrites it, since the rewrite drops the lines it could not read, and the game is told of the copy;
// the slots it knew and could not read back whole are written from what it knew. A file holding far more
// than the game's own keys is not read at all: it is copied aside and replaced, as is one that the save
// would leave too large to read (the settings object writes another program's names longer). What is not
// a file (a FIFO, a device, a folder) is neither read nor written.
class IniSettingsStore final : public SettingsStore {
public:
    IniSettingsStore();
    // A store in a file of the caller's choosing (tests).
    explicit IniSettingsStore(const QString& fileName);
    ~IniSettingsStore() override;

    QString read(const QString& section, const QString& key) override;
    void write(const QString& section, const QString& key, const QString& text) override;
    bool sync() override;
    QString saveObstacle() const override { return m_obstacle; }
    bool recordsUnread() const override { return m_unread; }
    QString takeCopyKeptAside() override;

    bool holdsTheRecords() const { return m_hold.held(); }
    // Whether the file at the lock's name is still the one this game holds.
    bool holdStands() const { return m_hold.stillHeld(); }
    // Holds the records again where the file at the lock's name is no longer the one held, as a save does
    // before it writes; true while this game holds them.
    bool keepHold() { return holdRecord(); }
    // Another game ran on the file when the store started: this one is to end, writing nothing.
    bool heldByAnotherGame() const { return m_hold.state() == RecordHold::State::heldElsewhere; }
    // Tells that game that this start wanted the file.
    void knockOnTheHolder() const { m_hold.knock(); }
    // The file whose times change at a knock on this game's hold.
    const QString& holdFileName() const { return m_hold.fileName(); }

private:
    // Identifies a file on disk: every save replaces the file whole (written aside, then renamed over it).
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        timespec modified{};
        off_t size = 0;
        bool operator==(const Stamp& o) const;
        static Stamp of(int fd);
        static Stamp at(const QString& fileName);
    };

    static QString path(const QString& section, const QString& key);
    bool holdRecord();
    // Says what stopped the save, and fails it.
    bool stopped(const QString& obstacle);
    static QString notAFile(const QString& fileName);
    void removeLeftovers();
    void load(const QByteArray& bytes);
    bool save();
    bool keepAside(int fd);

    QString m_fileName;
    RecordHold m_hold;
    QMap<QString, QString> m_onFile;  // what the file held when last read or saved
    QMap<QString, QString> m_waiting; // written, not yet on disk
    bool m_unsaved = false;           // written since the last sync that reached the disk
    bool m_unread = false;            // the file at start was far too large to read
    Stamp m_toldAtStart;              // that file, which the game tells of itself
    Stamp m_keptAside;                // the file last copied aside
    QString m_copyToTell;             // the copy's name, until the game asks for it
    QString m_obstacle;               // what stopped the last save that failed
};

} // namespace vexo
