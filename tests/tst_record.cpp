#include "asnobody.h"
#include "fakes.h"
#include "storeplace.h"

#include "common/displaymodeswitch.h"
#include "common/machine.h"
#include "common/mtrng.h"
#include "common/playerrecord.h"
#include "common/soundbank.h"
#include "platform/inisettingsstore.h"
#include "windows/frmvexooptions.h"
#include "windows/url.h"
#include "windows/windowopeners.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace vexo;
using namespace vexo::test;

class TestRecord : public QObject {
    Q_OBJECT
private slots:
    void roundTripThroughTheSettingsFile_data();
    void roundTripThroughTheSettingsFile();
    void keysAreWrittenInTheirOrder();
    void badTextsLeaveTheVariable_data();
    void badTextsLeaveTheVariable();
    void nameAlwaysAssigns();
    void storeJudgesItsOwnWrite_data();
    void storeJudgesItsOwnWrite();
    void onlyAPlainFileOfSaneSizeIsRead_data();
    void onlyAPlainFileOfSaneSizeIsRead();
    void theGamesOwnKeysNeverMakeAFileTooLarge();
    void aFileTheGameWroteIsReadWhole_data();
    void aFileTheGameWroteIsReadWhole();
    void gameStoreIsTheUsersFile();
    void startRemovesWhatAKilledSaveLeft_data();
    void startRemovesWhatAKilledSaveLeft();
    void saveKeepsTheFilesPermissions_data();
    void saveKeepsTheFilesPermissions();
    void aSaveNeverWaitsForTheHold_data();
    void aSaveNeverWaitsForTheHold();
    void aFailedSaveSaysWhatStoodInItsWay_data();
    void aFailedSaveSaysWhatStoodInItsWay();
    void storeKeepsTextWhole_data();
    void storeKeepsTextWhole();
    void malformedFileStillSwitchesPlayers();
    void soundPlaysOnlyWhenTheSwitchIsTrue_data();
    void soundPlaysOnlyWhenTheSwitchIsTrue();
    void soundLoadReadsEveryResourceInOrder();
    void displaySwitch();
    void failedLinkIsReported();
    void drawsStayInRange();
};

void TestRecord::roundTripThroughTheSettingsFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint32>("bank");
    QTest::addColumn<qint16>("sound");
    QTest::newRow("plain") << "Ann" << qint32(350) << qint16(-1);
    QTest::newRow("ini punctuation") << "a;b=c[d]#e" << qint32(0) << qint16(0);
    QTest::newRow("quotes and comma") << "\"x\", 'y'" << qint32(-5) << qint16(1);
    QTest::newRow("non-ASCII") << QString::fromUtf8("Zoë 漢字 ∑") << qint32(2147483647) << qint16(-1);
    QTest::newRow("smallest") << "@Variant(x)" << qint32(-2147483647 - 1) << qint16(-32768);
    QTest::newRow("blanks") << "  two  " << qint32(1) << qint16(32767);
}

void TestRecord::roundTripThroughTheSettingsFile()
{
    QFETCH(QString, name);
    QFETCH(qint32, bank);
    QFETCH(qint16, sound);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zivirudu.ini"));
    PlayerRecord written;
    written.currentplayer = name;
    written.bank = bank;
    written.soundonoff = sound;
    written.winroll = 1;
    written.reelspeed = 8;
    written.machinepay = 3;
    written.games = 12;
    written.wager = 300;
    written.total = 250;
    written.amountinvested = 5350;
    written.howmanyspins = 2;
    {
        IniSettingsStore store(file);
        QVERIFY(recordWrite(store, QStringLiteral("3"), written));
        store.write(kNoticeSection, kNoticeKey, QStringLiteral("-1"));
        QVERIFY(store.sync());
    }
    IniSettingsStore store(file);
    PlayerRecord read;
    QVERIFY(recordRead(store, QStringLiteral("3"), read));
    QCOMPARE(read.currentplayer, name);
    QCOMPARE(read.bank, bank);
    QCOMPARE(read.soundonoff, sound);
    QCOMPARE(read.winroll, qint16(1));
    QCOMPARE(read.reelspeed, qint16(8));
    QCOMPARE(read.machinepay, qint16(3));
    QCOMPARE(read.games, 12);
    QCOMPARE(read.wager, 300);
    QCOMPARE(read.total, 250);
    QCOMPARE(read.amountinvested, 5350);
    QCOMPARE(read.howmanyspins, qint16(2));
    QCOMPARE(store.read(QStringLiteral("player3"), QStringLiteral("bank")), QString::number(bank));
    // Other slots and the notice flag are untouched by a record write.
    QCOMPARE(store.read(kNoticeSection, kNoticeKey), QStringLiteral("-1"));
    QVERIFY(store.read(QStringLiteral("player1"), QStringLiteral("bank")).isEmpty());
}

void TestRecord::keysAreWrittenInTheirOrder()
{
    MemoryStore store;
    PlayerRecord record;
    record.soundonoff = -1;
    record.winroll = 1; // kept an integer: written back as "1", not as a boolean
    recordWrite(store, QStringLiteral("4"), record);
    const std::vector<QString> order = {
        "player4/howmanyspins", "player4/soundonoff",     "player4/machinepay",   "player4/winroll",
        "player4/reelspeed",    "player4/amountinvested", "player4/wager",        "player4/total",
        "player4/bank",         "player4/games",          "player4/currentplayer"};
    QCOMPARE(store.writes, order);
    QCOMPARE(store.values.value("player4/soundonoff"), QStringLiteral("-1"));
    QCOMPARE(store.values.value("player4/winroll"), QStringLiteral("1"));
    QCOMPARE(store.syncs, 1);
}

void TestRecord::badTextsLeaveTheVariable_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::newRow("missing") << "bank"
                             << "" << false;
    QTest::newRow("letters") << "bank"
                             << "abc" << false;
    QTest::newRow("blank around") << "bank"
                                  << " 350" << false;
    QTest::newRow("fraction") << "bank"
                              << "3.5" << false;
    QTest::newRow("hex") << "bank"
                         << "0x10" << false;
    QTest::newRow("plus") << "bank"
                          << "+5" << false;
    QTest::newRow("above 32 bits") << "bank"
                                   << "2147483648" << false;
    QTest::newRow("below 32 bits") << "bank"
                                   << "-2147483649" << false;
    QTest::newRow("largest") << "bank"
                             << "2147483647" << true;
    QTest::newRow("above 16 bits") << "reelspeed"
                                   << "32768" << false;
    QTest::newRow("16-bit limit") << "reelspeed"
                                  << "-32768" << true;
    QTest::newRow("lone minus") << "soundonoff"
                                << "-" << false;
    QTest::newRow("true word") << "soundonoff"
                               << "true" << false;
}

void TestRecord::badTextsLeaveTheVariable()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(bool, taken);
    MemoryStore store;
    store.values.insert(QStringLiteral("player1/") + key, text);
    store.values.insert(QStringLiteral("player1/games"), QStringLiteral("7"));
    PlayerRecord record;
    record.bank = 99;
    record.reelspeed = 4;
    record.soundonoff = -1;
    recordRead(store, QStringLiteral("1"), record);
    QCOMPARE(record.games, 7); // the keys after a bad one are still read
    qint64 expected = 0;
    if (taken)
        QVERIFY(parseDecimal(text, -2147483648LL, 2147483647LL, expected));
    if (key == "bank")
        QCOMPARE(qint64(record.bank), taken ? expected : 99);
    else if (key == "reelspeed")
        QCOMPARE(qint64(record.reelspeed), taken ? expected : 4);
    else
        QCOMPARE(record.soundonoff, qint16(-1));
}

void TestRecord::nameAlwaysAssigns()
{
    MemoryStore store;
    PlayerRecord record;
    record.currentplayer = QStringLiteral("Old");
    recordRead(store, QStringLiteral("2"), record);
    QVERIFY(record.currentplayer.isEmpty());
}

using Place = StorePlace;
Q_DECLARE_METATYPE(Place)

static const QByteArray kTwoPlayers =
    "[player1]\nbank=5\ncurrentplayer=Ann\n\n[player2]\ncurrentplayer=Bob\n";

// The two players, and notes of another program's that take the size besides them.
static QByteArray besideTheRecords(qsizetype size)
{
    const QByteArray head = "[notes]\ntext=";
    return kTwoPlayers + head + QByteArray(size - head.size() - 1, 'x') + '\n';
}

void TestRecord::storeJudgesItsOwnWrite_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QByteArray>("content"); // of the file before the store opens it; empty: no file
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("setAside"); // the file before is kept in a copy
    const QByteArray sectionCut = kTwoPlayers + "[play\n";
    QTest::newRow("no file yet") << Place::file << QByteArray() << true << false;
    QTest::newRow("no folder yet") << Place::folderNotMadeYet << QByteArray() << true << false;
    QTest::newRow("file read whole") << Place::file << kTwoPlayers << true << false;
    QTest::newRow("section line cut short at the end") << Place::file << sectionCut << true << true;
    QTest::newRow("section line cut short in the middle")
        << Place::file
        << QByteArray("[player1]\nbank=5\n[play\ncurrentplayer=Ann\n[player2]\ncurrentplayer=Bob\n") << true
        << true;
    QTest::newRow("line without a value") << Place::file << kTwoPlayers + "Zed\n" << true << true;
    QTest::newRow("comment") << Place::file << "; mine\n" + kTwoPlayers << true << true;
    QTest::newRow("not UTF-8") << Place::file << kTwoPlayers + "[player3]\ncurrentplayer=Zo\xeb\n"
                               << true << true;
    // Read as one line with the next: the section below goes into a value, its keys into player3.
    QTest::newRow("quote left open") << Place::file
                                     << kTwoPlayers + "[player3]\ncurrentplayer=\"Cy\n[player4]\nbank=1\n"
                                     << true << true;
    QTest::newRow("backslash at the end of a line")
        << Place::file << kTwoPlayers + "[player3]\ncurrentplayer=C:\\\n[player4]\nbank=1\n"
        << true << true;
    QTest::newRow("comment after a value") << Place::file << kTwoPlayers + "[player3]\nbank=1 ; one\n"
                                           << true << true;
    QTest::newRow("64 KiB besides the records, the most read")
        << Place::file << besideTheRecords(64 << 10) << true << false;
    // Far longer than any the game writes: another program's text.
    QTest::newRow("a name of 64 KiB")
        << Place::file << kTwoPlayers + "[player3]\ncurrentplayer=" + QByteArray((64 << 10) - 40, 'x') + "\n"
        << true << false;
    QTest::newRow("line ends of another system")
        << Place::file << QByteArray(kTwoPlayers).replace("\n", "\r\n") << true << false;
    QTest::newRow("read-only file") << Place::readOnlyFile << kTwoPlayers << false << false;
    QTest::newRow("read-only file, cut short") << Place::readOnlyFile << sectionCut << false << true;
    QTest::newRow("read-only folder") << Place::readOnlyFolder << kTwoPlayers << false << false;
    // No copy can be made: the file stays as it is.
    QTest::newRow("read-only folder, cut short") << Place::readOnlyFolder << sectionCut << false << false;
    QTest::newRow("folder in place of the file") << Place::folderInPlace << QByteArray() << false << false;
    QTest::newRow("below a file") << Place::belowAFile << QByteArray() << false << false;
    QTest::newRow("empty lock left just now") << Place::emptyLock << kTwoPlayers << true << false;
    // The lock beside the file can never be had: each save gives up instead of waiting for it.
    QTest::newRow("stale lock in a read-only folder")
        << Place::staleLockInReadOnlyFolder << kTwoPlayers << false << false;
    // Neither read nor written: a FIFO would hold the store at its first read, a device never ends.
    QTest::newRow("FIFO in place of the file") << Place::fifo << QByteArray() << false << false;
    QTest::newRow("link to a device") << Place::linkToDevice << QByteArray() << false << false;
    QTest::newRow("link to a file among dot-files") << Place::linkToFile << kTwoPlayers << true << false;
    // The record cannot be held for this game alone: nothing is saved, and nothing there is opened.
    for (const auto& [row, lock] : kInPlaceOfTheLock)
        QTest::newRow(row) << lock << kTwoPlayers << false << false;
}

// A line the settings file cannot read is reported by Qt's settings object for good, although every
// later write goes through: the store judges each save by the write itself.
void TestRecord::storeJudgesItsOwnWrite()
{
    QFETCH(Place, place);
    QFETCH(QByteArray, content);
    QFETCH(bool, saved);
    QFETCH(bool, setAside);
    if (!SettingsFilePlace::permissionsHold(place)) {
        runRowAsNobody();
        return;
    }
    if (!SettingsFilePlace::canBeMade(place))
        QSKIP("only root can make a device");
    const SettingsFilePlace at(place, content);
    QVERIFY(at.made());
    const QString& file = at.file();
    const auto copies = [&] {
        return QDir(at.folder()).entryList({QStringLiteral("zivirudu.ini.unreadable*")}, QDir::Files);
    };

    {
        IniSettingsStore store(file);
        QVERIFY(store.sync()); // nothing written, nothing to fail
        QVERIFY(copies().isEmpty());
        for (const char* bank : {"7", "8"}) {
            store.write(QStringLiteral("player1"), QStringLiteral("bank"), QLatin1String(bank));
            QCOMPARE(store.sync(), saved);
            QCOMPARE(store.read(QStringLiteral("player1"), QStringLiteral("bank")), QLatin1String(bank));
        }
        // The game is told of the copy once.
        QCOMPARE(store.takeCopyKeptAside(),
                 setAside ? QDir(at.folder()).filePath(QStringLiteral("zivirudu.ini.unreadable"))
                          : QString());
        QVERIFY(store.takeCopyKeptAside().isEmpty());
    }
    // One copy however often the game saves, holding the file as it was.
    QCOMPARE(copies().size(), setAside ? 1 : 0);
    if (setAside) {
        QFile copy(QDir(at.folder()).filePath(copies().constFirst()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), content);
    }
    QVERIFY(at.stillInPlace());
    if (!saved) {
        QCOMPARE(at.bytes(), content);
        return;
    }
    IniSettingsStore again(file);
    QCOMPARE(again.read(QStringLiteral("player1"), QStringLiteral("bank")), QStringLiteral("8"));
    if (!content.isEmpty())
        QCOMPARE(again.read(QStringLiteral("player2"), QStringLiteral("currentplayer")),
                 QStringLiteral("Bob"));
    // The rewritten file reads whole: no further copy.
    again.write(QStringLiteral("player2"), QStringLiteral("bank"), QStringLiteral("1"));
    QVERIFY(again.sync());
    QCOMPARE(copies().size(), setAside ? 1 : 0);
    QVERIFY(at.stillInPlace());
}

enum class Swap { none, tooLarge, fifo };
Q_DECLARE_METATYPE(Swap)

// Three records and a name far beyond any the game writes.
static const QByteArray kTooLarge =
    kTwoPlayers + "[player3]\ncurrentplayer=" + QByteArray(3 << 19, 'x') + "\n";

void TestRecord::onlyAPlainFileOfSaneSizeIsRead_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Swap>("swap"); // what takes the file's place once the store has read it
    QTest::addColumn<bool>("saved");
    QTest::newRow("far too large") << Place::file << kTooLarge << Swap::none << true;
    QTest::newRow("a byte over 64 KiB besides the records")
        << Place::file << besideTheRecords((64 << 10) + 1) << Swap::none << true;
    QTest::newRow("far too large, through a link") << Place::linkToFile << kTooLarge << Swap::none << true;
    QTest::newRow("far too large once read") << Place::file << kTwoPlayers << Swap::tooLarge << true;
    QTest::newRow("FIFO once read") << Place::file << kTwoPlayers << Swap::fifo << false;
}

// The settings object reads a file whole when it opens it and again at a save when it changed: the
// store looks each time. A file far too large is copied aside, once, and replaced by the records the game
// knows, nothing else of it read: those written since, and those of the file it read before.
void TestRecord::onlyAPlainFileOfSaneSizeIsRead()
{
    QFETCH(Place, place);
    QFETCH(QByteArray, content);
    QFETCH(Swap, swap);
    QFETCH(bool, saved);
    const SettingsFilePlace at(place, content);
    QVERIFY(at.made());
    const QString& file = at.file();
    const QString player1 = QStringLiteral("player1"), bank = QStringLiteral("bank");
    const auto copies = [&] {
        return QDir(at.folder()).entryList({QStringLiteral("zivirudu.ini.unreadable*")}, QDir::Files);
    };
    QByteArray before = content;
    {
        IniSettingsStore store(file);
        QCOMPARE(store.recordsUnread(), content.size() > (64 << 10));
        QCOMPARE(store.read(player1, bank), QLatin1String(store.recordsUnread() ? "" : "5"));
        if (swap == Swap::tooLarge) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(kTooLarge) == kTooLarge.size());
            before = kTooLarge;
        } else if (swap == Swap::fifo) {
            QVERIFY(QFile::remove(file));
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        }
        for (const char* value : {"7", "8"}) {
            store.write(player1, bank, QLatin1String(value));
            QCOMPARE(store.sync(), saved);
        }
    }
    QVERIFY(at.stillInPlace());
    if (!saved) {
        QVERIFY(copies().isEmpty());
        return;
    }
    QCOMPARE(copies().size(), 1);
    QFile copy(QDir(at.folder()).filePath(copies().constFirst()));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), before);
    QVERIFY(at.bytes().size() < 100);
    IniSettingsStore again(file);
    QVERIFY(!again.recordsUnread());
    QCOMPARE(again.read(player1, bank), QStringLiteral("8"));
    QCOMPARE(again.read(QStringLiteral("player2"), QStringLiteral("currentplayer")),
             QLatin1String(swap == Swap::tooLarge ? "Bob" : ""));
}

// What the game writes never counts against the most a file may hold: a file at the most, read whole at
// start, stays read whole by every later save and start as the game fills all six slots and the
// notice with the longest texts it writes.
void TestRecord::theGamesOwnKeysNeverMakeAFileTooLarge()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zivirudu.ini"));
    const QByteArray content = besideTheRecords(64 << 10);
    const QString notes((64 << 10) - 14, 'x');
    QVERIFY(writeFile(file, content));
    PlayerRecord widest;
    widest.howmanyspins = widest.soundonoff = widest.machinepay = widest.winroll = widest.reelspeed = -32768;
    widest.amountinvested = widest.wager = widest.total = widest.bank = widest.games = -2147483647 - 1;
    widest.currentplayer = QString::fromUtf8("\x01\"\\;=[]\xf0\x9f\x8e\xb0\xe6\xbc\xa2\xe5\xad\x97\x7f");
    QCOMPARE(widest.currentplayer.size(), 12);
    for (int start = 0; start < 2; ++start) {
        IniSettingsStore store(file);
        QVERIFY(!store.recordsUnread());
        QCOMPARE(store.read(QStringLiteral("notes"), QStringLiteral("text")), notes);
        for (int slot = 1; slot <= 6; ++slot)
            QVERIFY(recordWrite(store, QString::number(slot), widest));
        store.write(kNoticeSection, kNoticeKey, QStringLiteral("-1"));
        QVERIFY(store.sync());
    }
    QVERIFY(QFileInfo(file).size() > content.size());
    IniSettingsStore again(file);
    QVERIFY(!again.recordsUnread());
    for (int slot = 1; slot <= 6; ++slot) {
        PlayerRecord read;
        QVERIFY(recordRead(again, QString::number(slot), read));
        QCOMPARE(read, widest);
    }
    QCOMPARE(again.read(QStringLiteral("notes"), QStringLiteral("text")), notes);
    QVERIFY(QDir(dir.path()).entryList({QStringLiteral("zivirudu.ini.unreadable*")}, QDir::Files).isEmpty());
}

void TestRecord::aFileTheGameWroteIsReadWhole_data()
{
    QTest::addColumn<QString>("letter"); // in another program's names, which the settings object escapes
    QTest::newRow("exclamation mark") << QStringLiteral("!");
    QTest::newRow("blank") << QStringLiteral(" x");
    QTest::newRow("letter beyond ASCII") << QStringLiteral("\u00e9");
    QTest::newRow("sign beyond Latin-1") << QStringLiteral("\u20ac");
}

// Another program's names near the most a file may hold besides the records, read whole: the settings
// object writes them longer than they were. Two saves and the next start read what the game wrote, every
// slot and the notice in it, and the file as the other program left it is kept once.
void TestRecord::aFileTheGameWroteIsReadWhole()
{
    QFETCH(QString, letter);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zivirudu.ini"));
    QByteArray content = kTwoPlayers + "[notice]\nautoplay=-1\n[names]\n";
    for (int n = 0; content.size() < (62 << 10); ++n)
        content +=
            (QLatin1Char('k') + QString::number(n) + letter.repeated(8) + QStringLiteral("=1\n")).toUtf8();
    QVERIFY(writeFile(file, content));
    PlayerRecord played;
    played.currentplayer = QStringLiteral("Ann");
    {
        IniSettingsStore store(file);
        QVERIFY(!store.recordsUnread());
        QCOMPARE(store.read(QStringLiteral("names"), QStringLiteral("k0") + letter.repeated(8)),
                 QStringLiteral("1"));
        for (const qint32 bank : {11000, 11025}) {
            played.bank = played.amountinvested = bank;
            QVERIFY(recordWrite(store, QStringLiteral("1"), played));
        }
        QCOMPARE(store.takeCopyKeptAside(), dir.filePath(QStringLiteral("zivirudu.ini.unreadable")));
    }
    const auto copies = [&dir] {
        return QDir(dir.path()).entryList({QStringLiteral("zivirudu.ini.unreadable*")}, QDir::Files);
    };
    IniSettingsStore again(file);
    QVERIFY(!again.recordsUnread());
    PlayerRecord read;
    QVERIFY(recordRead(again, QStringLiteral("1"), read));
    QCOMPARE(read, played);
    QCOMPARE(again.read(QStringLiteral("player2"), QStringLiteral("currentplayer")), QStringLiteral("Bob"));
    QCOMPARE(again.read(kNoticeSection, kNoticeKey), QStringLiteral("-1"));
    QVERIFY(recordWrite(again, QStringLiteral("1"), played));
    QVERIFY(again.takeCopyKeptAside().isEmpty());
    QCOMPARE(copies(), QStringList{QStringLiteral("zivirudu.ini.unreadable")});
    QFile copy(dir.filePath(copies().constFirst()));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), content);
}

// The store the game opens at start-up: found where Qt keeps the user's settings, without reading
// what stands there first.
void TestRecord::gameStoreIsTheUsersFile()
{
    QTemporaryDir config;
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray was = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        if (wasSet)
            qputenv("XDG_CONFIG_HOME", was);
        else
            qunsetenv("XDG_CONFIG_HOME");
    });
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QVERIFY(QDir(config.path()).mkdir(QStringLiteral("zivirudu")));
    const QString file = config.filePath(QStringLiteral("zivirudu/zivirudu.ini"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kTwoPlayers);
    }
    {
        IniSettingsStore store;
        QCOMPARE(store.read(QStringLiteral("player1"), QStringLiteral("bank")), QStringLiteral("5"));
    }
    QVERIFY(QFile::remove(file));
    QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    IniSettingsStore store;
    QVERIFY(store.read(QStringLiteral("player1"), QStringLiteral("bank")).isEmpty());
    store.write(QStringLiteral("player1"), QStringLiteral("bank"), QStringLiteral("7"));
    QVERIFY(!store.sync());
}

void TestRecord::startRemovesWhatAKilledSaveLeft_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<bool>("running"); // another game holds the file, and may be saving
    QTest::newRow("beside the file") << Place::file << false;
    QTest::newRow("beside the file a link leads to") << Place::linkToFile << false;
    QTest::newRow("while another game runs") << Place::file << true;
}

// A kill in the middle of a save leaves the copy it was to rename over the file, and the files Qt's
// settings object made for that copy: the next start removes them, and nothing else, however alike its
// name. A save under way in another game, which holds the file, keeps its files.
void TestRecord::startRemovesWhatAKilledSaveLeft()
{
    QFETCH(Place, place);
    QFETCH(bool, running);
    const SettingsFilePlace at(place, kTwoPlayers);
    QVERIFY(at.made());
    std::optional<IniSettingsStore> other;
    if (running)
        other.emplace(at.file());
    const QDir folder = QFileInfo(QFileInfo(at.file()).canonicalFilePath()).absoluteDir();
    const QStringList ours = {"zivirudu.ini.saving.4k0x7q2m", "zivirudu.ini.saving.4k0x7q2m.lock",
                              "zivirudu.ini.saving.4k0x7q2m.GhIjKl"};
    // Made by someone else: the player, another program, Qt's own save of the file.
    const QStringList others = {"zivirudu.ini.unreadable",
                                "zivirudu.ini.backup",
                                "zivirudu.ini.saving.backup",
                                "zivirudu.ini.saving.oldest",
                                "zivirudu.ini.saving.backup.lock",
                                "zivirudu.ini.saving.Backup.before",
                                "zivirudu.ini.saving.notes",
                                "zivirudu.ini.saving.AbCdEf",
                                "zivirudu.ini.saving.4k0x7q2",
                                "zivirudu.ini.saving.4k0x7q2m1",
                                "zivirudu.ini.saving.4K0X7Q2M",
                                "zivirudu.ini.saving.4k0x7q2m.txt",
                                "zivirudu.ini.saving.4k0x7q2m.lock.old",
                                "zivirudu.ini.saving.4k0x7q2m.GhIjKl.Mn",
                                "vexo.ini.saving.4k0x7q2m"};
    for (const QString& name : ours + others) {
        QFile f(folder.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("[player1]\nbank=1\n") > 0);
    }
    QVERIFY(folder.mkdir(QStringLiteral("zivirudu.ini.saving.1a2b3c4d")));

    const IniSettingsStore store(at.file());
    QCOMPARE(store.heldByAnotherGame(), running);
    QStringList stay = others + QStringList{"zivirudu.ini", "zivirudu.ini.saving.1a2b3c4d"};
    if (running)
        stay += ours + QStringList{"zivirudu.ini.lock"};
    else if (place == Place::file)
        stay += QStringLiteral("zivirudu.ini.lock"); // this store's own, while it runs
    QStringList left =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    left.sort();
    stay.sort();
    QCOMPARE(left.join(QStringLiteral("  ")), stay.join(QStringLiteral("  ")));
}

void TestRecord::saveKeepsTheFilesPermissions_data()
{
    QTest::addColumn<int>("mode"); // of the file before the save; 0: no file yet
    QTest::newRow("the player's alone") << 0600;
    QTest::newRow("read by the group") << 0640;
    QTest::newRow("read by all") << 0644;
    QTest::newRow("no file yet") << 0;
}

// A save puts a new file in the old one's place: it has the old one's permissions, and a first file those
// of any new file.
void TestRecord::saveKeepsTheFilesPermissions()
{
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zivirudu.ini"));
    const QByteArray name = QFile::encodeName(file);
    if (mode) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(kTwoPlayers) == kTwoPlayers.size());
        QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
    }
    IniSettingsStore store(file);
    store.write(QStringLiteral("player1"), QStringLiteral("bank"), QStringLiteral("7"));
    QVERIFY(store.sync());
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat st {};
    QCOMPARE(::stat(name.constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), mode ? mode : int(0666 & ~mask));
}

void TestRecord::aSaveNeverWaitsForTheHold_data()
{
    QTest::addColumn<Place>("place"); // what stands where the game holds the file; a plain file: another game
    QTest::newRow("held by another game") << Place::file;
    for (const auto& [row, lock] : kInPlaceOfTheLock)
        QTest::newRow(row) << lock;
}

// A save that cannot hold the file fails at once and leaves what stands there as it is; once the other
// game has ended, or the thing in the lock's place has gone, the next save holds the file and keeps what
// was written since. The hold goes with the store.
void TestRecord::aSaveNeverWaitsForTheHold()
{
    QFETCH(Place, place);
    if (!SettingsFilePlace::canBeMade(place))
        QSKIP("only root can make a device");
    const SettingsFilePlace at(place, kTwoPlayers);
    QVERIFY(at.made());
    const QString& file = at.file();
    const QString player1 = QStringLiteral("player1"), bank = QStringLiteral("bank");
    std::optional<IniSettingsStore> other;
    if (place == Place::file)
        other.emplace(file);
    {
        IniSettingsStore store(file);
        QVERIFY(!store.holdsTheRecords());
        QCOMPARE(store.heldByAnotherGame(), place == Place::file);
        for (const char* value : {"7", "8"}) {
            store.write(player1, bank, QLatin1String(value));
            QVERIFY(!store.sync());
        }
        QVERIFY(at.stillInPlace());
        QCOMPARE(at.bytes(), kTwoPlayers);

        if (other)
            other.reset();
        else
            QVERIFY(QFileInfo(at.lock()).isDir() && !QFileInfo(at.lock()).isSymLink()
                        ? QDir().rmdir(at.lock())
                        : QFile::remove(at.lock()));
        QVERIFY(store.sync());
        QVERIFY(store.holdsTheRecords());
        QVERIFY(QFileInfo(at.lock()).isFile());
    }
    QVERIFY(!QFileInfo::exists(at.lock()));
    QCOMPARE(IniSettingsStore(file).read(player1, bank), QStringLiteral("8"));
}

void TestRecord::aFailedSaveSaysWhatStoodInItsWay_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("said"); // in the log, %1 the folder
    QTest::addColumn<bool>("atStart"); // the start says it too: it cannot hold the records
    QTest::addColumn<QByteArray>("content");
    const QString lock = QStringLiteral(" stands in place of the lock %1/zivirudu.ini.lock");
    QTest::newRow("held by another game")
        << Place::file << QStringLiteral("another game holds the lock %1/zivirudu.ini.lock") << false
        << kTwoPlayers;
    const QMap<Place, QString> inPlaceOfTheLock = {
        {Place::folderInPlaceOfTheLock, QStringLiteral("a folder")},
        {Place::fifoInPlaceOfTheLock, QStringLiteral("a FIFO")},
        {Place::linkToFifoInPlaceOfTheLock, QStringLiteral("a symbolic link to a FIFO")},
        {Place::deviceInPlaceOfTheLock, QStringLiteral("a device")},
        {Place::linkToDeviceInPlaceOfTheLock, QStringLiteral("a symbolic link to a device")},
        {Place::danglingLinkInPlaceOfTheLock, QStringLiteral("a dangling symbolic link")},
    };
    for (const auto& [row, place] : kInPlaceOfTheLock)
        QTest::newRow(row) << place << inPlaceOfTheLock.value(place) + lock << true << kTwoPlayers;
    QTest::newRow("FIFO in place of the file")
        << Place::fifo << QStringLiteral("a FIFO stands in place of the settings file %1/zivirudu.ini")
        << false << QByteArray();
    QTest::newRow("folder in place of the file")
        << Place::folderInPlace
        << QStringLiteral("a folder stands in place of the settings file %1/zivirudu.ini") << false
        << QByteArray();
    QTest::newRow("link to a device") << Place::linkToDevice
                                      << QStringLiteral("a symbolic link to a device stands in place of the "
                                                        "settings file %1/zivirudu.ini")
                                      << false << QByteArray();
}

// What stands where the game holds or keeps its records is what the log says kept the record from the
// file, not that the file could not be written.
void TestRecord::aFailedSaveSaysWhatStoodInItsWay()
{
    QFETCH(Place, place);
    QFETCH(QString, said);
    QFETCH(bool, atStart);
    QFETCH(QByteArray, content);
    if (!SettingsFilePlace::canBeMade(place))
        QSKIP("only root can make a device");
    const SettingsFilePlace at(place, content);
    QVERIFY(at.made());
    said = said.arg(at.folder());
    std::optional<IniSettingsStore> other;
    if (place == Place::file)
        other.emplace(at.file());
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    if (atStart)
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(QStringLiteral("the player records cannot be held for this game: %1; nothing will be "
                                      "saved")
                           .arg(said)));
    IniSettingsStore store(at.file());
    Machine m(store);
    m.open(QStringLiteral("1"));
    QTest::ignoreMessage(
        QtWarningMsg, qPrintable(QStringLiteral("the player record of slot 1 could not be saved; ") + said));
    QVERIFY(m.insert(25));
    QVERIFY(m.saveFailed());
}

void TestRecord::storeKeepsTextWhole_data()
{
    QTest::addColumn<QByteArray>(
        "line"); // the value as edited by hand in the file; empty: written by the store
    QTest::addColumn<QString>("text");
    QTest::newRow("comma and blank, by hand") << QByteArray("Ann, Bob") << "Ann, Bob";
    QTest::newRow("commas, by hand") << QByteArray("a,b ,  c") << "a, b, c";
    QTest::newRow("quoted comma, by hand") << QByteArray("\"Ann, Bob\"") << "Ann, Bob";
    QTest::newRow("blanks around, by hand") << QByteArray("  Ann  ") << "Ann";
    QTest::newRow("comma and blank") << QByteArray() << "Ann, Bob";
    QTest::newRow("ini punctuation") << QByteArray() << "a;b=c[d]#e";
    QTest::newRow("section-like") << QByteArray() << "[player2]";
    QTest::newRow("quotes and backslashes") << QByteArray() << "\"x\\\" \\n\\\\";
    QTest::newRow("blanks around") << QByteArray() << "  two  ";
    QTest::newRow("only blanks") << QByteArray() << "   ";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("at sign first") << QByteArray() << "@Variant(x)";
    QTest::newRow("controls") << QByteArray() << "a\nb\tc\x1b";
    QTest::newRow("non-ASCII") << QByteArray() << QString::fromUtf8("Zoë 漢字 🎰");
}

void TestRecord::storeKeepsTextWhole()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zivirudu.ini"));
    const QString section = QStringLiteral("player1"), key = QStringLiteral("currentplayer");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (!line.isEmpty())
            f.write("[player1]\ncurrentplayer=" + line + "\n");
    }
    {
        IniSettingsStore store(file);
        if (!line.isEmpty())
            QCOMPARE(store.read(section, key), text);
        // Written back, as the game does with every save.
        store.write(section, key, text);
        store.write(section, QStringLiteral("bank"), QStringLiteral("1"));
        QVERIFY(store.sync());
    }
    IniSettingsStore store(file);
    QCOMPARE(store.read(section, key), text);
    QCOMPARE(store.read(section, QStringLiteral("bank")), QStringLiteral("1"));
}

// The options window refuses to leave a slot whose save failed: a settings file with a line that does not
// read must not block every switch of player.
void TestRecord::malformedFileStillSwitchesPlayers()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zivirudu.ini"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kTwoPlayers + "[play\n");
    }
    Rig fakes;
    IniSettingsStore ini(file);
    Ports ports{fakes.sound,   ini,           fakes.display, fakes.link,
                fakes.sleeper, fakes.yielder, fakes.rng,     fakes.messages};
    Vexo& v = fakes.build(ports);
    fakes.app->start();
    QCOMPARE(v.windowTitle(), QStringLiteral("Current Player       Ann"));
    fakes.handle([&] { fakes.app->windowOpeners().btnoptions_MouseDown(); });
    FrmVexoOptions* options = fakes.app->windowOpeners().options();
    QVERIFY(options);
    options->machine[2]->click();
    QCOMPARE(v.windowTitle(), QStringLiteral("Current Player       BOB"));
    QVERIFY(options->machine[2]->isChecked());
}

void TestRecord::soundPlaysOnlyWhenTheSwitchIsTrue_data()
{
    QTest::addColumn<qint16>("switchValue");
    QTest::addColumn<bool>("plays");
    QTest::newRow("True") << qint16(-1) << true;
    QTest::newRow("False") << qint16(0) << false;
    QTest::newRow("1 is not True") << qint16(1) << false;
}

void TestRecord::soundPlaysOnlyWhenTheSwitchIsTrue()
{
    QFETCH(qint16, switchValue);
    QFETCH(bool, plays);
    FakeSound port;
    PlayerRecord record;
    record.soundonoff = switchValue;
    SoundBank bank(port, record);
    bank.play(Sound::reelStop);
    bank.playLooped(Sound::freeSpinMusic);
    bank.playAlways(Sound::click);
    bank.stop();
    const QList<Played> expected =
        plays ? QList<Played>{Sound::reelStop, looped(Sound::freeSpinMusic), Sound::click, Sound::none}
              : QList<Played>{Sound::click, Sound::none};
    QCOMPARE(port.played, expected);
}

void TestRecord::soundLoadReadsEveryResourceInOrder()
{
    FakeSound port;
    PlayerRecord record;
    SoundBank(port, record).load();
    QCOMPARE(port.loaded.size(), size_t(28));
    for (size_t i = 0; i < kSoundIds.size(); ++i)
        QCOMPARE(port.loaded[i].first, kSoundIds[i]);
}

void TestRecord::displaySwitch()
{
    FakeDisplay display;
    changeres(display, 800.0f, 600.0f);
    resetres(display, 0, 0);
    QCOMPARE(display.changes, (std::vector<QSize>{QSize(800, 600)}));
    QCOMPARE(display.restores, 1);
}

void TestRecord::failedLinkIsReported()
{
    FakeLink link;
    FakeMessages messages;
    const QString address = QStringLiteral("https://example.org/");
    ExecuteLink(link, messages, address);
    QVERIFY(messages.shown.empty());

    link.succeeds = false;
    link.error = 2;
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    ExecuteLink(link, messages, address);
    QCOMPARE(messages.shown.size(), size_t(1));
    QCOMPARE(messages.shown[0].text, QStringLiteral("error Opening Link to https://example.org/\r\n\r\n2"));
    QCOMPARE(messages.shown[0].style, 0);
    QCOMPARE(messages.shown[0].title, QStringLiteral("ExecuteLink"));
    // The pointer the game set is taken back; what was there before stays.
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QGuiApplication::restoreOverrideCursor();
}

void TestRecord::drawsStayInRange()
{
    MtRng rng;
    QSet<int> seen;
    for (int i = 0; i < 20000; ++i) {
        const int d = rng.draw(22);
        QVERIFY(d >= 1 && d <= 22);
        seen.insert(d);
    }
    QCOMPARE(seen.size(), 22);
    QCOMPARE(rng.draw(1), 1);
}

QTEST_MAIN(TestRecord)
#include "tst_record.moc"
