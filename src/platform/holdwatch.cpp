#include "holdwatch.h"

#include "inisettingsstore.h"

#include <QFile>

#include <sys/stat.h>

namespace vexo {

HoldWatch::HoldWatch(IniSettingsStore& store, QObject* parent) : QObject(parent), m_store(store)
{
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &HoldWatch::changed);
    // The file may have been taken away already, while the game was being built.
    hold();
}

void HoldWatch::changed()
{
    if (m_store.holdStands())
        emit knocked();
    else
        hold();
}

// Another program can take the new file away as well before it is watched: it is looked at again once
// watched.
void HoldWatch::hold()
{
    for (int tries = 0; tries < 4; ++tries) {
        watch();
        if (m_store.holdStands())
            return;
        if (!m_store.keepHold()) {
            watch();
            return;
        }
    }
}

// The file that stands at the lock's name now, while it is a plain file: held by this game, or by
// another that took the name meanwhile, whose end lets this one hold it again.
void HoldWatch::watch()
{
    const QString& name = m_store.holdFileName();
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    struct stat st {};
    if (::lstat(QFile::encodeName(name).constData(), &st) == 0 && S_ISREG(st.st_mode))
        m_watcher.addPath(name);
}

} // namespace vexo
