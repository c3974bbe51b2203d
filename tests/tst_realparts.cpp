#include "realgame.h"
#include "storeplace.h"

#include "common/playerrecord.h"
#include "platform/desktopports.h"
#include "platform/inisettingsstore.h"
#include "platform/shutdownsignals.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <optional>
#include <random>
#include <thread>

#include <unistd.h>

using namespace vexo;
using namespace vexo::test;

// The parts the game's safety rests on, as the program runs them: the settings file's whole-file writes
// under a writer killed at any moment, one game at a time on the file, and the platform's message box
// under a request to end.
class TestRealParts : public QObject {
    Q_OBJECT
private slots:
    void recordSurvivesAKillAtAnyMoment();
    void saveGivesUpOnAFileAnotherGameHolds();
    void gamesTakingTurnsKeepEachOthersSaves();
    void secondGameOnTheRecordsEnds();
    void killedGameKeepsNoGameOut();
    void runningGameHoldsALockTakenAwayAgain_data();
    void runningGameHoldsALockTakenAwayAgain();
    void nothingInTheLocksPlaceStopsTheGame_data();
    void nothingInTheLocksPlaceStopsTheGame();
    void messageBoxClosesOnARequestToEnd_data();
    void messageBoxClosesOnARequestToEnd();
};

namespace {

// In the environment of the child that writes records until it is killed: the settings file, and the
// number of the first record it writes.
const char* const kWriterFile = "VEXO_TEST_RECORD_WRITER_FILE";
const char* const kWriterFirst = "VEXO_TEST_RECORD_WRITER_FIRST";

// In the environment of a child that holds the settings file as a game does, until it is killed: the file.
const char* const kHolderFile = "VEXO_TEST_RECORD_HOLDER_FILE";
// In the environment of a child that saves keys of its own one at a time: the file, and its section.
const char* const kSaverFile = "VEXO_TEST_KEY_SAVER_FILE";
const char* const kSaverSection = "VEXO_TEST_KEY_SAVER_SECTION";
constexpr int kKeysSaved = 150;

// Record n: every key and the length of the name follow from n, so that a file holding parts of two
// records, or cut short, shows.
PlayerRecord recordNumber(qint32 n)
{
    PlayerRecord r;
    r.howmanyspins = static_cast<qint16>(n % 1000);
    r.soundonoff = n % 2 ? kTrue : kFalse;
    r.machinepay = static_cast<qint16>(2 + n % 3);
    r.winroll = static_cast<qint16>(n % 2);
    r.reelspeed = static_cast<qint16>(1 + n % 10);
    r.amountinvested = n * 5;
    r.wager = n * 3;
    r.total = n * 2;
    r.bank = n * 4;
    r.games = n;
    r.currentplayer = QString(1 + n % 40, QChar(u'a' + n % 26));
    return r;
}

// The child: records first, first + 1, ... to slot 1, each reported once the store has put it on disk.
int writeRecordsUntilKilled(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    IniSettingsStore store(qEnvironmentVariable(kWriterFile));
    QFile out;
    if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 1;
    for (qint32 n = qEnvironmentVariableIntValue(kWriterFirst);; ++n) {
        if (!recordWrite(store, QStringLiteral("1"), recordNumber(n)))
            return 1;
        out.write(QByteArray::number(n) + '\n');
    }
}

// The child: reports once it holds the file, then holds it.
int holdTheRecordsUntilKilled(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const IniSettingsStore store(qEnvironmentVariable(kHolderFile));
    QFile out;
    if (!store.holdsTheRecords() || !out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 1;
    out.write("held\n");
    for (;;)
        ::pause();
}

// The child: keys 0, 1, ... of its section, each with its number, one save each.
int saveKeysOneByOne(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    IniSettingsStore store(qEnvironmentVariable(kSaverFile));
    const QString section = qEnvironmentVariable(kSaverSection);
    for (int n = 0; n < kKeysSaved; ++n) {
        store.write(section, QString::number(n), QString::number(n));
        // Another saver holds the file: what was written is kept until it has ended.
        while (!store.sync())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
}

} // namespace

void TestRealParts::recordSurvivesAKillAtAnyMoment()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zivirudu.ini"));
    const PlayerRecord other = recordNumber(777);
    {
        IniSettingsStore store(file);
        QVERIFY(recordWrite(store, QStringLiteral("2"), other));
    }
    std::mt19937 moments(16);
    QElapsedTimer clock;
    clock.start();
    qint32 first = 1;
    for (int kill = 0; kill < 40 && (kill < 5 || clock.elapsed() < 3000); ++kill) {
        QProcess writer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kWriterFile), file);
        env.insert(QLatin1String(kWriterFirst), QString::number(first));
        writer.setProcessEnvironment(env);
        writer.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(writer.waitForStarted(-1));

        // Killed once a seeded count of records is on disk, after a seeded stretch of work of its own.
        const int count = std::uniform_int_distribution(1, 12)(moments);
        qint32 reported = 0;
        QByteArray lines;
        for (int seen = 0; seen < count;) {
            QVERIFY2(writer.waitForReadyRead(-1), "the writer ended before it was killed");
            lines += writer.readAllStandardOutput();
            for (qsizetype end; (end = lines.indexOf('\n')) >= 0; lines.remove(0, end + 1), ++seen)
                reported = lines.left(end).toInt();
        }
        for (int n = std::uniform_int_distribution(0, 30000)(moments); n > 0; --n)
            std::this_thread::yield();
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished(-1));

        // Read from a copy of a name of its own: Qt's settings keep what they read of a file by its name,
        // and can take a rewrite of the same size within the same millisecond for no change.
        const QString copy = dir.filePath(QStringLiteral("after-kill-%1.ini").arg(kill));
        QVERIFY(QFile::copy(file, copy));
        QCOMPARE(QSettings(copy, QSettings::IniFormat).status(), QSettings::NoError);
        IniSettingsStore store(copy);
        PlayerRecord read;
        QVERIFY(recordRead(store, QStringLiteral("1"), read));
        QCOMPARE(read, recordNumber(read.games));
        QVERIFY2(read.games >= reported, "a record reported on disk is gone");
        PlayerRecord kept;
        QVERIFY(recordRead(store, QStringLiteral("2"), kept));
        QCOMPARE(kept, other);
        first = read.games + 1000;
    }
    // What the kills left beside the file goes when the game starts again, and the lock when it ends.
    {
        IniSettingsStore store(file);
        QVERIFY(recordWrite(store, QStringLiteral("2"), other));
    }
    const QStringList beside =
        QDir(dir.path())
            .entryList({QStringLiteral("zivirudu.ini*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
    QCOMPARE(beside.join(QStringLiteral("  ")), QStringLiteral("zivirudu.ini"));
}

// Another game holds the file (stopped in a debugger, say): a save fails at once, where it would wait for
// as long as that game, and leaves the file as it is. Once that game has gone, however it ended, saving
// works again.
void TestRealParts::saveGivesUpOnAFileAnotherGameHolds()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zivirudu.ini"));
    const QString player1 = QStringLiteral("player1"), bank = QStringLiteral("bank");
    {
        IniSettingsStore store(file);
        store.write(player1, bank, QStringLiteral("7"));
        QVERIFY(store.sync());
    }

    QProcess holder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kHolderFile), file);
    holder.setProcessEnvironment(env);
    holder.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(holder.waitForStarted(-1));
    QVERIFY2(holder.waitForReadyRead(-1), "the holder ended before it held the file");
    QCOMPARE(holder.readLine(), QByteArray("held\n"));

    IniSettingsStore store(file);
    QVERIFY(store.heldByAnotherGame());
    store.write(player1, bank, QStringLiteral("8"));
    QVERIFY(!store.sync());
    QVERIFY(!store.sync());
    QCOMPARE(IniSettingsStore(file).read(player1, bank), QStringLiteral("7"));

    ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
    QVERIFY(holder.waitForFinished(-1));
    QVERIFY(store.sync());
    QCOMPARE(IniSettingsStore(file).read(player1, bank), QStringLiteral("8"));
}

// Three savers on one file, each its own keys: one holds the file at a time, and the others save once it
// has ended, each reading the file as the last one left it, so that none writes over a key another saved.
void TestRealParts::gamesTakingTurnsKeepEachOthersSaves()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zivirudu.ini"));
    const QString sections[] = {QStringLiteral("player1"), QStringLiteral("player2"),
                                QStringLiteral("player3")};
    QProcess savers[3];
    for (int i = 0; i < 3; ++i) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kSaverFile), file);
        env.insert(QLatin1String(kSaverSection), sections[i]);
        savers[i].setProcessEnvironment(env);
        savers[i].setProcessChannelMode(QProcess::ForwardedChannels);
        savers[i].start(QCoreApplication::applicationFilePath(), {});
    }
    for (QProcess& saver : savers) {
        QVERIFY(saver.waitForFinished(-1));
        QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
        QCOMPARE(saver.exitCode(), 0);
    }
    IniSettingsStore store(file);
    QStringList lost;
    for (const QString& section : sections)
        for (int n = 0; n < kKeysSaved; ++n)
            if (store.read(section, QString::number(n)) != QString::number(n))
                lost += section + '/' + QString::number(n);
    QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("lost: ") + lost.join(' ')));
}

namespace {

// What stands in the folder, by name, with the bytes of each plain file.
QMap<QString, QByteArray> folderContents(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile f(dir.filePath(name));
        const bool plain = QFileInfo(f.fileName()).isFile() && !QFileInfo(f.fileName()).isSymLink();
        contents.insert(name, plain && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return contents;
}

const QByteArray kAlreadyRunning = "the game is already running";

} // namespace

// Two starts of the game on one settings folder (a double click on its launcher): the second says that
// the game runs, knocks on the first's hold, and ends, having written nothing; the first plays on and
// keeps its records.
void TestRealParts::secondGameOnTheRecordsEnds()
{
    QTemporaryDir config;
    const QString folder = config.filePath(QStringLiteral("zivirudu"));
    const QString lock = folder + QStringLiteral("/zivirudu.ini.lock");
    RealGame first(config.path());
    QVERIFY(first.start());
    QVERIFY2(first.waitUntilItHolds(lock), first.printed().constData());
    const QMap<QString, QByteArray> before = folderContents(folder);
    struct stat beforeTheKnock {};
    QCOMPARE(::stat(QFile::encodeName(lock).constData(), &beforeTheKnock), 0);

    RealGame second(config.path());
    QVERIFY(second.start());
    QVERIFY2(second.waitForLine(kAlreadyRunning), second.printed().constData());
    // Its box waits for the player: a request to end answers it.
    QVERIFY2(second.endsWhenAsked(), second.printed().constData());
    QCOMPARE(folderContents(folder), before);
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(lock).constData(), &after), 0);
    QVERIFY(after.st_ctim.tv_sec != beforeTheKnock.st_ctim.tv_sec ||
            after.st_ctim.tv_nsec != beforeTheKnock.st_ctim.tv_nsec);

    QCOMPARE(holderOf(lock), first.id());
    QVERIFY2(first.endsWhenAsked(), first.printed().constData());
    QVERIFY(!first.printed().contains(kAlreadyRunning));
    // Its exit wrote the record, and let go of the file.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("zivirudu.ini")});
}

// A game that crashed, or was killed, leaves its lock file behind, but not its hold: the next start plays
// and saves.
void TestRealParts::killedGameKeepsNoGameOut()
{
    QTemporaryDir config;
    const QString folder = config.filePath(QStringLiteral("zivirudu"));
    const QString lock = folder + QStringLiteral("/zivirudu.ini.lock");
    {
        RealGame killed(config.path());
        QVERIFY(killed.start());
        QVERIFY2(killed.waitUntilItHolds(lock), killed.printed().constData());
        killed.kill();
    }
    QVERIFY(QFileInfo(lock).isFile());
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/zivirudu.ini")));

    RealGame next(config.path());
    QVERIFY(next.start());
    QVERIFY2(next.waitUntilItHolds(lock), next.printed().constData());
    QVERIFY2(next.endsWhenAsked(), next.printed().constData());
    QVERIFY(!next.printed().contains(kAlreadyRunning));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("zivirudu.ini")});
}

Q_DECLARE_METATYPE(TakenAway)

void TestRealParts::runningGameHoldsALockTakenAwayAgain_data()
{
    QTest::addColumn<TakenAway>("how");
    QTest::newRow("removed") << TakenAway::removed;
    QTest::newRow("replaced") << TakenAway::replaced;
}

// Another program removes the running game's lock, or renames a file over it: the game holds the name
// again at once, a second start then says that the game is running and ends, and the first keeps its
// records to its exit.
void TestRealParts::runningGameHoldsALockTakenAwayAgain()
{
    QFETCH(TakenAway, how);
    QTemporaryDir config;
    const QString folder = config.filePath(QStringLiteral("zivirudu"));
    const QString file = folder + QStringLiteral("/zivirudu.ini");
    const QString lock = file + QStringLiteral(".lock");
    QVERIFY(QDir().mkpath(folder));
    const PlayerRecord played = recordNumber(4321);
    {
        IniSettingsStore store(file);
        QVERIFY(recordWrite(store, QStringLiteral("1"), played));
        QVERIFY(recordWrite(store, QStringLiteral("2"), recordNumber(77)));
    }
    RealGame first(config.path());
    QVERIFY(first.start());
    QVERIFY2(first.waitUntilItHolds(lock), first.printed().constData());
    QVERIFY(takeAway(lock, how));
    QVERIFY2(first.waitUntilItHolds(lock), first.printed().constData());

    RealGame second(config.path());
    QVERIFY(second.start());
    QVERIFY2(second.waitForLine(kAlreadyRunning), second.printed().constData());
    QVERIFY2(second.endsWhenAsked(), second.printed().constData());
    QCOMPARE(holderOf(lock), first.id());
    QVERIFY2(first.endsWhenAsked(), first.printed().constData());
    QVERIFY(!first.printed().contains("could not be saved"));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("zivirudu.ini")});
    IniSettingsStore store(file);
    PlayerRecord kept;
    QVERIFY(recordRead(store, QStringLiteral("1"), kept));
    QCOMPARE(kept, played);
    QVERIFY(recordRead(store, QStringLiteral("2"), kept));
    QCOMPARE(kept, recordNumber(77));
}

Q_DECLARE_METATYPE(StorePlace)

void TestRealParts::nothingInTheLocksPlaceStopsTheGame_data()
{
    QTest::addColumn<StorePlace>("place");
    for (const auto& [row, lock] : kInPlaceOfTheLock)
        QTest::newRow(row) << lock;
}

// Something other than a plain file where the game holds its records, and beside them what a save killed
// half-way left, which the start would remove: the game says nothing will be saved, opens nothing there,
// plays, and ends when asked, leaving every file as it was.
void TestRealParts::nothingInTheLocksPlaceStopsTheGame()
{
    QFETCH(StorePlace, place);
    if (!SettingsFilePlace::canBeMade(place))
        QSKIP("only root can make a device");
    const QByteArray records = "[player1]\nbank=5\ncurrentplayer=Ann\n";
    const SettingsFilePlace at(place, records);
    QVERIFY(at.made());
    // The game's folder in the settings folder it is given.
    QTemporaryDir config;
    QVERIFY(QFile::link(at.folder(), config.filePath(QStringLiteral("zivirudu"))));
    {
        QFile leftover(at.folder() + QStringLiteral("/zivirudu.ini.saving.4k0x7q2m"));
        QVERIFY(leftover.open(QIODevice::WriteOnly) && leftover.write(records) > 0);
    }
    const QMap<QString, QByteArray> before = folderContents(at.folder());

    RealGame game(config.path());
    QVERIFY(game.start());
    QVERIFY2(game.waitForLine("cannot be held"), game.printed().constData());
    QVERIFY2(game.endsWhenAsked(), game.printed().constData());
    QVERIFY(at.stillInPlace());
    QCOMPARE(folderContents(at.folder()), before);
}
Q_DECLARE_METATYPE(MessageStyle)
Q_DECLARE_METATYPE(Answer)

void TestRealParts::messageBoxClosesOnARequestToEnd_data()
{
    QTest::addColumn<MessageStyle>("style");
    QTest::addColumn<bool>("boxOverIt"); // its handler opens another box, and the request comes then
    QTest::addColumn<Answer>("answer");
    QTest::newRow("information") << MessageStyle::information << false << Answer::ok;
    QTest::newRow("plain") << MessageStyle::okOnly << false << Answer::ok;
    QTest::newRow("delete question") << MessageStyle::deleteQuestion << false << Answer::no;
    QTest::newRow("a notice over the delete question") << MessageStyle::deleteQuestion << true << Answer::no;
}

// The system's request to end arrives through the real signal handlers while the box waits for the
// player: the box closes with the answer that changes nothing.
void TestRealParts::messageBoxClosesOnARequestToEnd()
{
    QFETCH(MessageStyle, style);
    QFETCH(bool, boxOverIt);
    QFETCH(Answer, answer);
    QtMessageBox boxes;
    ShutdownSignals shutdown;
    connect(&shutdown, &ShutdownSignals::requested, this, [&boxes] { boxes.dismiss(); });

    // What the player saw of each box while it was up.
    struct Seen {
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };
    QList<Seen> seen;
    const auto see = [&seen] {
        const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        seen += box ? Seen{box->windowTitle(), box->text(), box->standardButtons(),
                           box->standardButton(box->defaultButton())}
                    : Seen{};
    };
    const auto requestToEnd = [&see] {
        see();
        ::raise(SIGTERM);
    };
    std::optional<Answer> overIt;
    QTimer::singleShot(0, this, [&] {
        if (!boxOverIt) {
            requestToEnd();
            return;
        }
        see();
        QTimer::singleShot(0, this, requestToEnd);
        overIt =
            boxes.show(QStringLiteral("Over it"), MessageStyle::information, QStringLiteral("Vavur_vexo"));
    });
    const Answer got = boxes.show(QStringLiteral("Line one\rline two"), style, QStringLiteral("Vavur_vexo"));

    QCOMPARE(got, answer);
    QCOMPARE(overIt.has_value(), boxOverIt);
    if (boxOverIt)
        QCOMPARE(*overIt, Answer::ok);
    QCOMPARE(seen.size(), boxOverIt ? 2 : 1);
    QCOMPARE(seen[0].title, QStringLiteral("Vavur_vexo"));
    QCOMPARE(seen[0].text, QStringLiteral("Line one\nline two"));
    if (style == MessageStyle::deleteQuestion) {
        QCOMPARE(seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(seen[0].defaultButton, QMessageBox::No);
    } else {
        QCOMPARE(seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    if (boxOverIt)
        QCOMPARE(seen[1].text, QStringLiteral("Over it"));
    QVERIFY(!QApplication::activeModalWidget());
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet(kWriterFile))
        return writeRecordsUntilKilled(argc, argv);
    if (qEnvironmentVariableIsSet(kHolderFile))
        return holdTheRecordsUntilKilled(argc, argv);
    if (qEnvironmentVariableIsSet(kSaverFile))
        return saveKeysOneByOne(argc, argv);
    QApplication app(argc, argv);
    TestRealParts test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_realparts.moc"
