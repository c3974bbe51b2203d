#pragma once

#include <QFileSystemWatcher>
#include <QObject>

namespace vexo {

class IniSettingsStore;

// The running game's hold on its records, watched through the file at the lock's name. A second start
// knocks on it (its times change) as it ends; another program can remove it or put another file in its
// place (a cleaner of lock files, a tool that syncs the folder), which would let a second start hold the
// records too: the hold is then taken again at once, on the file that stands there now.
class HoldWatch final : public QObject {
    Q_OBJECT
public:
    explicit HoldWatch(IniSettingsStore& store, QObject* parent = nullptr);

signals:
    void knocked();

private:
    void changed();
    void hold();
    void watch();

    IniSettingsStore& m_store;
    QFileSystemWatcher m_watcher;
};

} // namespace vexo
