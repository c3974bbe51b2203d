#include "inisettingsstore.h"

#include "common/playerrecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexo {
namespace {

Q_LOGGING_CATEGORY(lcStore, "vavur_vexo.store")

// What a file may hold besides the game's own keys. Six slots take under 2 KiB: a file far larger is not
// the game's, and every save reads and rewrites it whole.
constexpr qsizetype kMostBesideTheRecords = 64 << 10;
// The longest line the game writes: a name of twelve characters, each escaped.
constexpr qsizetype kLongestRecordLine = 128;
// Room for the game's own lines on top: its 67 keys and their sections' headers, twice over.
constexpr qsizetype kMostRead = kMostBesideTheRecords + (16 << 10);

// What stands at the file's path, through symbolic links (a settings file can live in a folder of
// dot-files, linked from its place).
enum class Place { nothing, file, notAFile };

Place placeOf(const QString& fileName)
{
    struct stat st {};
    if (::stat(QFile::encodeName(fileName).constData(), &st) != 0)
        return errno == ENOENT ? Place::nothing : Place::notAFile;
    // A FIFO would hold the first read until a writer came, a device would never end it.
    return S_ISREG(st.st_mode) ? Place::file : Place::notAFile;
}

// What a file's kind is, in the log's words.
QString kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return QStringLiteral("a plain file");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a file of no known kind");
}

// What stands at the path, a symbolic link named as one, in the log's words; empty where nothing does.
QString whatStandsAt(const QString& fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return {};
    if (!S_ISLNK(st.st_mode))
        return kindOf(st.st_mode);
    struct stat target {};
    if (::stat(path.constData(), &target) != 0)
        return QStringLiteral("a dangling symbolic link");
    return QStringLiteral("a symbolic link to ") + kindOf(target.st_mode);
}

// A descriptor, closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }

private:
    int m_fd;
};

// The file opened for reading, if it is a plain file: a FIFO put in its place since it was looked at
// would hold a read, and is not taken.
Descriptor openPlainFile(const QString& fileName)
{
    Descriptor fd(
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return Descriptor();
    return fd;
}

// The first limit + 1 bytes at most: more than limit tells a larger file.
std::optional<QByteArray> readUpTo(int fd, qsizetype limit)
{
    QByteArray bytes(limit + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + got, size_t(bytes.size() - got), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

// A new file of the name, made with the mode; refused where anything stands at the name already.
Descriptor createFile(const QString& fileName, mode_t mode)
{
    return Descriptor(
        ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
}

bool writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// Every byte of one file into another, both open.
bool copyAll(int from, int to)
{
    char buffer[1 << 16];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(from, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!writeAll(to, buffer, n))
            return false;
        at += n;
    }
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

// The hold beside the file, named as Qt names the lock it takes on a settings file.
QString holdOf(const QString& fileName)
{
    return QFileInfo(fileName).absoluteFilePath() + QStringLiteral(".lock");
}

// The store's copy of the target is named target.saving. and a mark no word carries: four digits, each
// followed by a small letter ("4k0x7q2m"). Qt's settings object names its lock on the copy copy.lock, and
// its own copy, where it makes one, copy.XXXXXX in letters.
constexpr char kSaving[] = ".saving.";

QString newMark()
{
    QString mark;
    for (int i = 0; i < 4; ++i) {
        mark += QLatin1Char(char('0' + QRandomGenerator::global()->bounded(10)));
        mark += QLatin1Char(char('a' + QRandomGenerator::global()->bounded(26)));
    }
    return mark;
}

// A file of a new name beside the target, holding the bytes, with the target's permissions (a new file's
// where there is none): the save renames it over the target.
QString copyBeside(const QString& target, const QByteArray& bytes)
{
    struct stat st {};
    const bool exists = ::stat(QFile::encodeName(target).constData(), &st) == 0;
    for (int tries = 0; tries < 8; ++tries) {
        const QString name = target + QLatin1String(kSaving) + newMark();
        const Descriptor fd = createFile(name, 0666);
        if (!fd && errno == EEXIST)
            continue;
        if (!fd)
            return {};
        if ((!exists || ::fchmod(fd.get(), st.st_mode & 0777) == 0) &&
            writeAll(fd.get(), bytes.constData(), bytes.size()))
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

// The lines of the text, each with its line end.
QList<QByteArrayView> linesOf(const QByteArray& bytes)
{
    QList<QByteArrayView> lines;
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        lines += QByteArrayView(bytes).sliced(start, next - start);
        start = next;
    }
    return lines;
}

// The bytes of the lines that a save writes of its own: the headers of the game's sections and its keys
// there, on lines no longer than any the game writes, and the blank lines the settings object puts
// between sections. A save changes only those, and only in length by a few digits: what a file holds
// besides them stays as large as it was.
qsizetype recordBytes(const QByteArray& bytes)
{
    qsizetype own = 0;
    QString section;
    for (const QByteArrayView line : linesOf(bytes)) {
        const QByteArrayView text = line.trimmed();
        const bool header = text.startsWith('[') && text.endsWith(']');
        if (header)
            section = QString::fromUtf8(text.sliced(1, text.size() - 2));
        const qsizetype equals = text.indexOf('=');
        const bool ours =
            isRecordSection(section) && line.size() <= kLongestRecordLine &&
            (header || (equals > 0 && isRecordKey(section, QString::fromUtf8(text.first(equals).trimmed()))));
        if (ours || text.isEmpty())
            own += line.size();
    }
    return own;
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

// The game's sections that the settings object read whole from the bytes: each of their lines reads as a
// line of its own, and each of the game's keys on them is among what the object read. A quote left open
// above a section, or a backslash at the end of the line before it, runs the section's header into a
// value: its keys are then missing, or read as the keys of the section above.
QSet<QString> recordSectionsReadWhole(const QByteArray& bytes, const QSettings& read)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    QMap<QString, bool> whole;
    QString section;
    for (const QString& raw : text.split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith('[') && line.endsWith(']') && readsAsOneLine(raw)) {
            section = line.sliced(1, line.size() - 2);
            whole.insert(section, whole.value(section, true));
            continue;
        }
        if (!isRecordSection(section))
            continue;
        const qsizetype equals = line.indexOf('=');
        bool kept = equals > 0 && readsAsOneLine(raw) && !line.contains(QChar::ReplacementCharacter);
        if (kept) {
            const QString key = line.first(equals).trimmed();
            kept = !isRecordKey(section, key) || read.contains(section + '/' + key);
        }
        if (!kept)
            whole[section] = false;
    }
    QSet<QString> sections;
    for (auto it = whole.cbegin(); it != whole.cend(); ++it)
        if (it.value() && isRecordSection(it.key()))
            sections.insert(it.key());
    return sections;
}

// The section of a key as the settings object names it ("player2/bank").
QString sectionOf(const QString& key)
{
    const qsizetype slash = key.indexOf('/');
    return slash < 0 ? QString() : key.first(slash);
}

// Whether the settings object writes the key itself: the game's own, in the game's sections.
bool isRecordPath(const QString& key)
{
    const QString section = sectionOf(key);
    return !section.isEmpty() && isRecordKey(section, QStringView(key).sliced(section.size() + 1));
}

// What a read of the file found.
enum class Judged { whole, partly, tooLarge };

// The bytes, read with kMostRead as the limit.
Judged judge(const QByteArray& bytes)
{
    if (bytes.size() > kMostRead || bytes.size() - recordBytes(bytes) > kMostBesideTheRecords)
        return Judged::tooLarge;
    return rewriteKeepsAll(bytes) ? Judged::whole : Judged::partly;
}

// Whether a read of the file would find it too large, as the game's next save or start reads it.
bool tooLargeToRead(const QString& fileName)
{
    const Descriptor fd = openPlainFile(fileName);
    const std::optional<QByteArray> bytes = fd ? readUpTo(fd.get(), kMostRead) : std::nullopt;
    return !bytes || judge(*bytes) == Judged::tooLarge;
}

} // namespace

bool IniSettingsStore::Stamp::operator==(const Stamp& o) const
{
    return device == o.device && inode == o.inode && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec && size == o.size;
}

IniSettingsStore::Stamp IniSettingsStore::Stamp::of(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return {};
    return {st.st_dev, st.st_ino, st.st_mtim, st.st_size};
}

IniSettingsStore::Stamp IniSettingsStore::Stamp::at(const QString& fileName)
{
    struct stat st {};
    if (::stat(QFile::encodeName(fileName).constData(), &st) != 0)
        return {};
    return {st.st_dev, st.st_ino, st.st_mtim, st.st_size};
}

// The file a settings object would keep for the user's zivirudu, found without making one: making one
// reads the file.
IniSettingsStore::IniSettingsStore()
    : IniSettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                       QStringLiteral("/zivirudu/zivirudu.ini"))
{
}

IniSettingsStore::IniSettingsStore(const QString& fileName) : m_fileName(fileName), m_hold(holdOf(fileName))
{
    if (!holdRecord() && !heldByAnotherGame())
        qCWarning(lcStore, "the player records cannot be held for this game: %s; nothing will be saved",
                  qUtf8Printable(m_obstacle));
    if (placeOf(m_fileName) != Place::file)
        return;
    const Descriptor fd = openPlainFile(m_fileName);
    const std::optional<QByteArray> bytes = fd ? readUpTo(fd.get(), kMostRead) : std::nullopt;
    if (!bytes)
        return;
    if (judge(*bytes) == Judged::tooLarge) {
        m_unread = true;
        m_toldAtStart = Stamp::of(fd.get());
        return;
    }
    load(*bytes);
}

IniSettingsStore::~IniSettingsStore()
{
    sync();
}

// The hold, taken at start and by a save that starts without it, and what a save killed half-way left
// beside the file, removed once it is held.
bool IniSettingsStore::holdRecord()
{
    if (m_hold.held() && m_hold.stillHeld())
        return true;
    // A first start finds no folder to put the hold and the file in.
    const QString folder = QFileInfo(m_fileName).absolutePath();
    if (!QDir().mkpath(folder))
        return stopped(QStringLiteral("the folder %1 cannot be made").arg(folder));
    switch (m_hold.keep()) {
    case RecordHold::State::held: break;
    case RecordHold::State::heldElsewhere:
        return stopped(QStringLiteral("another game holds the lock %1").arg(m_hold.fileName()));
    default: {
        struct stat st {};
        if (::lstat(QFile::encodeName(m_hold.fileName()).constData(), &st) != 0 || S_ISREG(st.st_mode))
            return stopped(QStringLiteral("the lock %1 cannot be made").arg(m_hold.fileName()));
        return stopped(QStringLiteral("%1 stands in place of the lock %2")
                           .arg(whatStandsAt(m_hold.fileName()), m_hold.fileName()));
    }
    }
    removeLeftovers();
    return true;
}

bool IniSettingsStore::stopped(const QString& obstacle)
{
    m_obstacle = obstacle;
    return false;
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

QString IniSettingsStore::takeCopyKeptAside()
{
    return std::exchange(m_copyToTell, {});
}

// A save killed before its rename leaves its copy, and what Qt's settings object made for it (the copy's
// lock, its own copy of the copy): nothing else carries their mark.
void IniSettingsStore::removeLeftovers()
{
    const QFileInfo target(targetOf(m_fileName));
    const QString copies = target.fileName() + QLatin1String(kSaving);
    const QRegularExpression ours(QStringLiteral("^%1(?:[0-9][a-z]){4}(?:\\.lock|\\.[A-Za-z]{6})?$")
                                      .arg(QRegularExpression::escape(copies)));
    QDir folder = target.absoluteDir();
    // The pattern is compiled, which costs more than the rest of the clean-up, only for a name that may be
    // a copy.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (name.startsWith(copies) && ours.match(name).hasMatch())
            folder.remove(name);
}

bool IniSettingsStore::sync()
{
    if (!m_unsaved)
        return true;
    // Nothing is ever written into what is not a plain file.
    if (placeOf(m_fileName) == Place::notAFile)
        return stopped(notAFile(m_fileName));
    if (!holdRecord())
        return false;
    // Whatever else stops the save is said as the settings file's.
    m_obstacle = QStringLiteral("the settings file %1 is not writable").arg(m_fileName);
    return save();
}

// A settings file that is not a plain file, or cannot be looked at, in the log's words.
QString IniSettingsStore::notAFile(const QString& fileName)
{
    const QString there = whatStandsAt(fileName);
    if (there.isEmpty())
        return QStringLiteral("the settings file %1 cannot be looked at").arg(fileName);
    return QStringLiteral("%1 stands in place of the settings file %2").arg(there, fileName);
}

// Holding the record: what stands on disk now decides, and no other game replaces it.
bool IniSettingsStore::save()
{
    const QString target = targetOf(m_fileName);
    Descriptor file;
    QByteArray bytes;
    Judged judged = Judged::whole;
    switch (placeOf(target)) {
    case Place::notAFile: return stopped(notAFile(target));
    case Place::nothing: break;
    case Place::file: {
        file = openPlainFile(target);
        std::optional<QByteArray> read = file ? readUpTo(file.get(), kMostRead) : std::nullopt;
        if (!read)
            return false;
        judged = judge(*read);
        // One too large to read starts empty.
        if (judged != Judged::tooLarge)
            bytes = std::move(*read);
        break;
    }
    }
    const QString copy = copyBeside(target, bytes);
    if (copy.isEmpty())
        return false;
    auto removeCopy = qScopeGuard([&copy] { QFile::remove(copy); });
    QSettings settings(copy, QSettings::IniFormat);
    settings.setAtomicSyncRequired(true);
    if (judged == Judged::whole && settings.status() == QSettings::FormatError)
        judged = Judged::partly;
    if (judged != Judged::whole && !keepAside(file.get()))
        return false;
    // The folder would let a file the player may not write be replaced: it is left as it is.
    if (file && ::access(QFile::encodeName(target).constData(), W_OK) != 0)
        return false;
    // A file put in place of the one read holds what the game knew of every slot; a file read in part, or
    // found empty (cut short by another program), what it knew of each slot and notice that it could not
    // read back whole. A slot that reads whole is taken as it reads: one removed by hand stays removed.
    if (judged == Judged::tooLarge) {
        for (auto it = m_onFile.cbegin(); it != m_onFile.cend(); ++it)
            settings.setValue(it.key(), it.value());
    } else if (judged == Judged::partly || (file && bytes.trimmed().isEmpty())) {
        const QSet<QString> whole =
            judged == Judged::partly ? recordSectionsReadWhole(bytes, settings) : QSet<QString>();
        QSet<QString> cleared;
        for (auto it = m_onFile.cbegin(); it != m_onFile.cend(); ++it) {
            const QString section = sectionOf(it.key());
            if (!isRecordSection(section) || whole.contains(section))
                continue;
            // What reads in it now may have run in from a broken line above: it is written afresh.
            if (!cleared.contains(section)) {
                settings.remove(section);
                cleared.insert(section);
            }
            settings.setValue(it.key(), it.value());
        }
    }
    for (auto it = m_waiting.cbegin(); it != m_waiting.cend(); ++it)
        settings.setValue(it.key(), it.value());

    const Stamp before = Stamp::at(copy);
    settings.sync();
    // The settings object goes on reporting a line it could not read, although its write went through:
    // the write shows on the copy itself, which it replaces whole.
    if (Stamp::at(copy) == before)
        return false;
    // The settings object writes another program's names longer than it read them ('!' as %21, a blank as
    // %20, a letter beyond ASCII as %E9 or %U20AC): a file it makes too large for the game to read whole
    // is kept aside as it was read, and the game's own keys alone are written in its place.
    if (Stamp::at(copy).size > kMostBesideTheRecords && tooLargeToRead(copy)) {
        if (file && !keepAside(file.get()))
            return false;
        QMap<QString, QString> own;
        for (const QString& key : settings.allKeys())
            if (isRecordPath(key))
                own.insert(key, textOf(settings.value(key)));
        settings.clear();
        for (auto it = own.cbegin(); it != own.cend(); ++it)
            settings.setValue(it.key(), it.value());
        const Stamp tooLarge = Stamp::at(copy);
        settings.sync();
        if (Stamp::at(copy) == tooLarge)
            return false;
    }
    // Taken away since the save began, the lock may be another game's by now: the records are left to it.
    if (!m_hold.stillHeld())
        return stopped(QStringLiteral("the lock %1 was taken away during the save").arg(m_hold.fileName()));
    if (::rename(QFile::encodeName(copy).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    removeCopy.dismiss();
    m_onFile = valuesOf(settings);
    m_waiting.clear();
    m_unsaved = false;
    return true;
}

// The file the save found, copied as it was to a name not taken yet, before the save rewrites it: once
// however often the saves find that same file. The game is told of the copy, unless it told of the file
// at start.
bool IniSettingsStore::keepAside(int fd)
{
    const Stamp found = Stamp::of(fd);
    if (found == m_keptAside)
        return true;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    // The first of zivirudu.ini.unreadable, zivirudu.ini.unreadable.2, ... that is not taken.
    const QString first = m_fileName + QStringLiteral(".unreadable");
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? first : first + '.' + QString::number(n);
        const Descriptor aside = createFile(name, st.st_mode & 0777);
        if (!aside && errno == EEXIST)
            continue;
        if (!aside)
            return false;
        if (!copyAll(fd, aside.get())) {
            QFile::remove(name);
            return false;
        }
        m_keptAside = found;
        if (!(found == m_toldAtStart))
            m_copyToTell = name;
        return true;
    }
    return false;
}

} // namespace vexo
