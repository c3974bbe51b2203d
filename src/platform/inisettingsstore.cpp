#include "inisettingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
        return errno == ENOENT ? Place::nothing : Place::notAFile;
    // A FIFO would hold the first read until a writer came, a device would never end it.
    if (!S_ISREG(st.st_mode))
        return Place::notAFile;
    return st.st_size > kLargestFile ? Place::oversize : Place::file;
}

// The bytes of the file, read through a descriptor that is checked first: a FIFO put in the file's place
// since it was looked at would hold the read.
std::optional<QByteArray> contentsOf(const QString& fileName)
{
    const int fd =
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QFile file;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes = file.read(kLargestFile + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kLargestFile)
        return std::nullopt;
    return bytes;
}

// The file at the end of a chain of symbolic links, as Qt's save file finds it: a save replaces that file
// and leaves the links as they are.
QString targetOf(const QString& fileName)
{
    QFileInfo file(QFileInfo(fileName).absoluteFilePath());
    for (int hops = 0; hops < 40 && file.isSymLink(); ++hops)
        file.setFile(file.symLinkTarget());
    return file.absoluteFilePath();
}

// The lock Qt's settings object takes on a file, which earlier versions of the game saved under.
QString lockOf(const QString& fileName)
{
    return QFileInfo(fileName).absoluteFilePath() + QStringLiteral(".lock");
}

// The store's copy of the target is named target.saving.XXXXXX, the X letters as in Qt's temporary names.
constexpr char kSaving[] = ".saving.";
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// A file of a new name beside the target, holding the bytes, with the target's permissions (a new file's
// where there is none): the save renames it over the target.
QString copyBeside(const QString& target, const QByteArray& bytes)
{
    struct stat st {};
    const bool exists = ::stat(QFile::encodeName(target).constData(), &st) == 0;
    for (int tries = 0; tries < 8; ++tries) {
        QString name = target + QLatin1String(kSaving);
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
        const int fd =
            ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return {};
        QFile file;
        if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            QFile::remove(name);
            return {};
        }
        const bool written =
            (!exists || ::fchmod(fd, st.st_mode & 0777) == 0) && file.write(bytes) == bytes.size();
        file.close();
        if (written && file.error() == QFileDevice::NoError)
            return name;
        QFile::remove(name);
        return {};
    }
    return {};
}

QString textOf(const QVariant& value)
{
    // A hand-edited value with a comma reads as a list; the text is the list as the file writes it.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

QMap<QString, QString> valuesOf(const QSettings& settings)
{
    QMap<QString, QString> values;
    for (const QString& key : settings.allKeys())
        values.insert(key, textOf(settings.value(key)));
    return values;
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
bool rewriteKeepsAll(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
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
    removeLeftovers();
    switch (placeOf(m_fileName)) {
    case Place::nothing: m_read = true; break;
    case Place::file:
        if (const std::optional<QByteArray> bytes = contentsOf(m_fileName))
            load(*bytes);
        break;
    case Place::oversize: m_unread = m_unreadable = true; break;
    case Place::notAFile: break;
    }
}

IniSettingsStore::~IniSettingsStore()
{
    sync();
}

// Parsed from a copy in the temporary folder, which a folder the player may not write does not stop.
void IniSettingsStore::load(const QByteArray& bytes)
{
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/zivirudu.XXXXXX"));
    // Without a temporary folder the file is parsed in place: only a second store on it in this process
    // could then miss a rewrite.
    const bool copied = copy.open() && copy.write(bytes) == bytes.size() && copy.flush();
    const QSettings settings(copied ? copy.fileName() : m_fileName, QSettings::IniFormat);
    m_onFile = valuesOf(settings);
    m_unreadable = settings.status() == QSettings::FormatError || !rewriteKeepsAll(bytes);
    m_read = true;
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
    return m_onFile.value(p);
}

void IniSettingsStore::write(const QString& section, const QString& key, const QString& text)
{
    m_waiting.insert(path(section, key), text);
    m_unsaved = true;
}

// A save killed before its rename leaves its copy, and what Qt's settings object made for it (the copy's
// lock, its own copy of the copy). The next start removes them, holding the lock, which a save under way
// in another instance holds until its files are gone.
void IniSettingsStore::removeLeftovers()
{
    const QFileInfo target(targetOf(m_fileName));
    const QRegularExpression ours(
        QStringLiteral("^%1[A-Za-z]{6}(\\.lock|\\.[A-Za-z]{6})?$")
            .arg(QRegularExpression::escape(target.fileName() + QLatin1String(kSaving))));
    const auto leftovers = [&] {
        QStringList names = target.absoluteDir().entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        names.removeIf([&](const QString& name) { return !ours.match(name).hasMatch(); });
        return names;
    };
    // Most starts find none, and take no lock.
    if (leftovers().isEmpty())
        return;
    QLockFile held(lockOf(m_fileName));
    if (!lock(held))
        return;
    for (const QString& name : leftovers())
        QFile::remove(target.absoluteDir().filePath(name));
}

bool IniSettingsStore::sync()
{
    if (!m_unsaved)
        return true;
    // Nothing is ever written into what is not a plain file.
    if (placeOf(m_fileName) == Place::notAFile)
        return false;
    // A first start finds no folder to put the lock and the file in.
    if (!QDir().mkpath(QFileInfo(m_fileName).absolutePath()))
        return false;
    QLockFile held(lockOf(m_fileName));
    return lock(held) && save();
}

bool IniSettingsStore::lock(QLockFile& lock)
{
    // A lock is held for the milliseconds of a save. One that names a process that has ended is removed at
    // once; one older than this was left empty by a writer killed before it could name itself. (One whose
    // writer runs stays: the system locks it for that writer as well.)
    lock.setStaleLockTime(kLockWaitMs / 2);
    const bool got = lock.tryLock(m_lockWaitMs);
    // A lock that outlasted a whole wait is most likely there for good: until it goes, saves fail at once.
    m_lockWaitMs = got ? kLockWaitMs : 0;
    return got;
}

// Holding the lock: what stands on disk now decides, and no other writer replaces it before this save has.
bool IniSettingsStore::save()
{
    const QString target = targetOf(m_fileName);
    const Place place = placeOf(target);
    QByteArray bytes;
    if (place == Place::notAFile) {
        return false;
    } else if (place == Place::file) {
        std::optional<QByteArray> now = contentsOf(target);
        if (!now)
            return false;
        bytes = std::move(*now);
    } else if (place == Place::oversize && m_read) {
        // Replaced since it was read: kept aside as any file that does not read whole.
        m_read = false;
        m_unreadable = true;
        m_setAside = false;
    }
    // One too large to read starts empty, and holds what was written since.
    const QString copy = copyBeside(target, bytes);
    if (copy.isEmpty())
        return false;
    auto removeCopy = qScopeGuard([&copy] { QFile::remove(copy); });
    QSettings settings(copy, QSettings::IniFormat);
    settings.setAtomicSyncRequired(true);
    if (!m_read)
        m_unreadable = place == Place::oversize ||
                       (place == Place::file &&
                        (settings.status() == QSettings::FormatError || !rewriteKeepsAll(bytes)));
    if (m_unreadable && !setAside())
        return false;
    // The folder would let a file the player may not write be replaced: it is left as it is.
    if (place != Place::nothing && ::access(QFile::encodeName(target).constData(), W_OK) != 0)
        return false;
    for (auto it = m_waiting.cbegin(); it != m_waiting.cend(); ++it)
        settings.setValue(it.key(), it.value());

    const FileStamp before = stampOf(copy);
    settings.sync();
    // The settings object goes on reporting a line it could not read, although its write went through:
    // the write shows on the copy itself, which it replaces whole.
    if (stampOf(copy) == before ||
        ::rename(QFile::encodeName(copy).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    removeCopy.dismiss();
    m_onFile = valuesOf(settings);
    m_waiting.clear();
    m_read = true;
    m_unsaved = false;
    m_unreadable = false;
    return true;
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
