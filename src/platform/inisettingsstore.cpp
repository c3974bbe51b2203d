#include "inisettingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <sys/stat.h>

namespace vexo {
namespace {

// Six slots take under 2 KiB. A file far larger is not the game's, and a save reads and rewrites it whole.
constexpr off_t kLargestFile = 64 << 10;

// What stands at the file's path, through symbolic links (a settings file can live in a folder of
// dot-files, linked from its place).
enum class Place { nothing, file, oversize, notAFile };

Place placeOf(const QString& fileName)
{
    struct stat st {};
    if (::stat(QFile::encodeName(fileName).constData(), &st) != 0)
        return Place::nothing;
    // A FIFO would hold the first read until a writer came, a device would never end it.
    if (!S_ISREG(st.st_mode))
        return Place::notAFile;
    return st.st_size > kLargestFile ? Place::oversize : Place::file;
}

// Identifies the file on disk: every write replaces it whole (written aside, then renamed over it).
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    off_t size = 0;

    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               size == o.size;
    }
};

FileStamp stampOf(const QString& fileName)
{
    struct stat st {};
    if (::stat(QFile::encodeName(fileName).constData(), &st) != 0)
        return {};
    return {true, st.st_dev, st.st_ino, st.st_mtim, st.st_size};
}

// Whether the settings object reads the line as a line of its own, whole: a quote left open or a backslash
// at the end carries it on over the line break (a section header below then reads as part of a value, and
// its keys as the section's above), and a ';' outside quotes starts a comment.
bool readsAsOneLine(const QString& line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == '\\') {
            if (++i == line.size())
                return false;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';' && !quoted) {
            return false;
        }
    }
    return !quoted;
}

// Whether the next rewrite keeps every line: the settings object writes back blank lines, whole section
// headers and keys with their values, and drops the rest (stray text, comments, a header cut short, bytes
// that are not UTF-8, lines run together).
bool rewriteKeepsAll(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(file.read(kLargestFile + 1));
    if (utf8.hasError())
        return false;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    for (const QString& raw : text.split('\n')) {
        const QString line = raw.trimmed();
        const bool kept =
            line.isEmpty() ||
            (readsAsOneLine(raw) && (line.startsWith('[') ? line.endsWith(']') : line.indexOf('=') > 0));
        if (!kept)
            return false;
    }
    return true;
}

} // namespace

// The file a settings object would keep for the user's zivirudu, found without making one: making one
// reads the file.
IniSettingsStore::IniSettingsStore()
    : IniSettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                       QStringLiteral("/zivirudu/zivirudu.ini"))
{
}

IniSettingsStore::IniSettingsStore(const QString& fileName) : m_fileName(fileName)
{
    switch (placeOf(m_fileName)) {
    case Place::nothing:
    case Place::file: load(); break;
    case Place::oversize: m_unread = m_unreadable = true; break;
    case Place::notAFile: break;
    }
}

IniSettingsStore::~IniSettingsStore()
{
    sync();
}

void IniSettingsStore::open()
{
    m_settings.reset();
    m_settings = std::make_unique<QSettings>(m_fileName, QSettings::IniFormat);
    m_settings->setAtomicSyncRequired(true);
}

void IniSettingsStore::load()
{
    open();
    m_unreadable = m_settings->status() == QSettings::FormatError || !rewriteKeepsAll(m_fileName);
}

QString IniSettingsStore::path(const QString& section, const QString& key)
{
    return section + '/' + key;
}

QString IniSettingsStore::read(const QString& section, const QString& key)
{
    const QString p = path(section, key);
    if (const auto waiting = m_waiting.constFind(p); waiting != m_waiting.cend())
        return *waiting;
    if (!m_settings)
        return {};
    const QVariant value = m_settings->value(p);
    // A hand-edited value with a comma reads as a list; the text is the list as the file writes it.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void IniSettingsStore::write(const QString& section, const QString& key, const QString& text)
{
    m_waiting.insert(path(section, key), text);
    m_unsaved = true;
}

bool IniSettingsStore::sync()
{
    if (!m_unsaved)
        return true;
    // The settings object rereads a file that changed on disk before it writes: what stands there now
    // decides. Nothing is ever written into what is not a plain file.
    const Place place = placeOf(m_fileName);
    if (place == Place::notAFile || !lockWithinReach())
        return false;
    if (place == Place::oversize && m_settings) {
        // Replaced since it was read: kept aside as any file that does not read whole.
        m_settings.reset();
        m_unreadable = true;
        m_setAside = false;
    } else if (place != Place::oversize && !m_settings) {
        load();
    }
    if (m_unreadable && !setAside())
        return false;
    if (!m_settings) {
        // The settings object reads the file it writes to: one too large to read is emptied first.
        QSaveFile nothing(m_fileName);
        if (!nothing.open(QIODevice::WriteOnly) || !nothing.commit())
            return false;
        open();
    }
    for (auto it = m_waiting.cbegin(); it != m_waiting.cend(); ++it)
        m_settings->setValue(it.key(), it.value());
    m_waiting.clear();

    const FileStamp before = stampOf(m_fileName);
    m_settings->sync();
    // Left to itself the settings object syncs once more from the event loop, where nothing bounds its
    // wait for the lock.
    QCoreApplication::removePostedEvents(m_settings.get(), QEvent::UpdateRequest);
    if (m_settings->status() != QSettings::NoError) {
        // The settings object goes on reporting the first error it met, a line it could not read or an
        // earlier write that failed: whether this write went through shows on the file itself.
        if (stampOf(m_fileName) == before)
            return false;
        open();
    }
    m_unsaved = false;
    m_unreadable = false;
    return true;
}

bool IniSettingsStore::lockWithinReach()
{
    // The settings object waits for its lock without limit, and a lock left where it cannot be removed
    // (a folder the player cannot write, a folder of that name) never goes. Tried here for a bounded
    // time first, and let go at once: a lock is not taken twice by one process.
    const QFileInfo file(m_fileName);
    // A first start finds no folder to put the lock and the file in: the settings object would make it.
    if (!QDir().mkpath(file.absolutePath()))
        return false;
    QLockFile lock(file.absoluteFilePath() + QStringLiteral(".lock"));
    // A lock is held for the milliseconds of a write. One that names a process that has ended is removed
    // at once; one older than this was left empty by a writer killed before it could name itself.
    lock.setStaleLockTime(kLockWaitMs / 2);
    const bool got = lock.tryLock(m_lockWaitMs);
    // A lock that outlasted a whole wait is most likely there for good: until it goes, saves fail at once.
    m_lockWaitMs = got ? kLockWaitMs : 0;
    return got;
}

bool IniSettingsStore::setAside()
{
    if (!m_setAside)
        m_setAside = QFile::copy(m_fileName, asideFileName(m_fileName));
    return m_setAside;
}

QString IniSettingsStore::asideFileName(const QString& fileName)
{
    const QString first = fileName + QStringLiteral(".unreadable");
    QString name = first;
    for (int n = 2; QFile::exists(name); ++n)
        name = first + '.' + QString::number(n);
    return name;
}

} // namespace vexo
