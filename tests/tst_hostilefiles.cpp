/*
 * Drives the game through a rig of fakes, with its real INI store, on settings files left in many
 * states, and checks what it reads, writes, keeps aside and tells the player. The rows build the
 * file as bytes, or as another filesystem object, before the game starts. The game is then
 * started, played through clicks, and ended. The file is read back afterwards with stores of the
 * test's own. The later tests start a second game process beside the rig, or take the lock file
 * away. They check that the second game ends without writing, that the rig's game holds the lock
 * again, and that every amount put in reaches slot 1.
 */
#include "asnobody.h"
#include "fakes.h"
#include "playerinput.h"
#include "realgame.h"
#include "storeplace.h"

#include "common/playerrecord.h"
#include "platform/holdwatch.h"
#include "platform/inisettingsstore.h"
#include "windows/frmvexooptions.h"
#include "windows/windowopeners.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <random>

#include <unistd.h>

using namespace vexo;
using namespace vexo::test;

// The game on a settings file that a crash, another program or a person has left in any state: it
// starts, plays, keeps every slot it does not play, and tells the player once when nothing it does
// can be kept.
class TestHostileFiles : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs each slot that has a _data twin once for every row that the twin adds.
    void gamePlaysOnAnySettingsFile_data();
    void gamePlaysOnAnySettingsFile();
    void fileEditedBetweenTwoSavesIsKeptAndTold();
    void saveKeepsEverySlotItCouldNotReadBack_data();
    void saveKeepsEverySlotItCouldNotReadBack();
    void secondStartLosesNoCoin();
    void lockTakenAwayIsHeldAgain_data();
    void lockTakenAwayIsHeldAgain();
    void saveLeavesTheRecordsToAGameThatTookTheLock();
};

namespace {

using Place = StorePlace;

// These are the eleven keys of a player slot. otherSlots reads each of them for slots 2 to 6, and
// the slot-2 removal row clears each of them in its expectation.
const char* const kKeys[] = {"howmanyspins", "soundonoff",     "machinepay",   "winroll",
                             "reelspeed",    "amountinvested", "wager",        "total",
                             "bank",         "games",          "currentplayer"};

// Builds one [playerN] section with fixed values, except for the bank and the name, and ends it
// with a blank line. For example, slotText(2, "777", "Bob") holds "bank=777\n" and ends
// "currentplayer=Bob\n\n".
QByteArray slotText(int slot, const QByteArray& bank, const QByteArray& name)
{
    return "[player" + QByteArray::number(slot) +
           "]\nhowmanyspins=1\nsoundonoff=0\nmachinepay=3\nwinroll=1\nreelspeed=2\namountinvested=5000\n"
           "wager=300\ntotal=200\nbank=" +
           bank + "\ngames=12\ncurrentplayer=" + name + "\n\n";
}

// Slots 1, 2 and 4 with three different banks, no slot 3, and a notice section whose autoplay
// value is -1.
const QByteArray kSlots = slotText(1, "4900", "Ann") + slotText(2, "777", "Bob") +
                          slotText(4, "123456", "Dee") + "[notice]\nautoplay=-1\n";

// The same keys with other texts in slots 1 and 2.
QByteArray withValues(const QByteArray& values)
{
    // The given lines stand in slots 1 and 2 ahead of the name, so any slot key missing from them
    // is absent there, while slot 4 stays as in kSlots.
    return "[player1]\n" + values + "currentplayer=Ann\n\n[player2]\n" + values + "currentplayer=Bob\n\n" +
           slotText(4, "123456", "Dee");
}

// The generator is seeded, so a row gets the same bytes on every run. Each byte is the low eight
// bits of one draw.
QByteArray randomBytes(int count, unsigned seed)
{
    std::mt19937 gen(seed);
    // Zero-filled to the final length; the loop then overwrites each byte.
    QByteArray bytes(count, '\0');
    for (char& b : bytes)
        b = static_cast<char>(gen() & 0xff);
    return bytes;
}

// Writes the little-endian byte-order mark FF FE, then the string's UTF-16 code units in the
// host's byte order.
QByteArray utf16(const QByteArray& utf8)
{
    const QString text = QString::fromUtf8(utf8);
    // The length is given in bytes, two per code unit. For example, "ab" becomes 2 + 4 = 6 bytes.
    return QByteArray("\xff\xfe") +
           QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
}

// What a fresh store reads of every slot but the first, and of the autoplay notice.
QMap<QString, QString> otherSlots(const QString& file)
{
    // This store is separate from the game's store and reads the file as it now stands on disk.
    IniSettingsStore store(file);
    QMap<QString, QString> values;
    // Slots 3, 5 and 6 are read too, though kSlots has none of them. Comparing the maps before and
    // after play shows that a save neither added nor dropped anything there.
    for (int slot = 2; slot <= 6; ++slot)
        for (const char* key : kKeys)
            values.insert(slotSection(QString::number(slot)) + '/' + key,
                          store.read(slotSection(QString::number(slot)), QLatin1String(key)));
    // Stored under a fixed name so that the notice compares along with the slots.
    values.insert(QStringLiteral("notice/autoplay"), store.read(kNoticeSection, kNoticeKey));
    return values;
}

// Reads slot 1 into a default-built record. Callers compare the result with the game's in-memory
// record.
PlayerRecord firstSlot(const QString& file)
{
    IniSettingsStore store(file);
    PlayerRecord record;
    recordRead(store, QStringLiteral("1"), record);
    return record;
}

// A file that cannot be opened yields the same empty array as a file of zero bytes.
QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// With no position given, QTest presses and releases at the widget's centre.
void click(QWidget* w)
{
    QTest::mousePress(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
}

} // namespace

// Lets Place be a QTest column type and be fetched with QFETCH.
Q_DECLARE_METATYPE(Place)

void TestHostileFiles::gamePlaysOnAnySettingsFile_data()
{
    QTest::addColumn<QByteArray>("content"); // of the file before the game; empty: none
    // Chooses which kind of object stands at the settings path, which SettingsFilePlace builds.
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("name"); // entered by the player in the game; empty: none
    // True when the game can write the file; false rows expect one message saying it cannot.
    QTest::addColumn<bool>("saves");
    QTest::addColumn<bool>("setAside"); // the file as it was is kept in a copy: the rewrite drops some of it
    QTest::addColumn<bool>("unread");   // nothing of the file is read, and the player is told

    // An empty name means the row skips the options window.
    const QString none;
    // Read whole: no copy is kept, and no message is shown.
    QTest::newRow("well formed") << kSlots << Place::file << none << true << false << false;
    // 4096 bytes from seed 7. The game keeps a copy, and still counts the file as read in part.
    QTest::newRow("random bytes") << randomBytes(4096, 7) << Place::file << none << true << true << false;
    QTest::newRow("random bytes between the slots")
        << slotText(1, "4900", "Ann") + randomBytes(300, 11) + "\n" + slotText(2, "777", "Bob") +
               randomBytes(300, 12) + "\n" + slotText(4, "123456", "Dee")
        << Place::file << none << true << true << false;
    // The offset of "bank=777" plus 7 keeps "bank=77", so the file ends inside slot 2's bank. The
    // row expects no copy.
    QTest::newRow("cut short in a value")
        << kSlots.left(kSlots.indexOf("bank=777") + 7) << Place::file << none << true << false << false;
    // The offset plus 5 keeps "[play", so the file ends inside a section line, and a copy is
    // expected.
    QTest::newRow("cut short in a section line")
        << kSlots.left(kSlots.indexOf("[player4]") + 5) << Place::file << none << true << true << false;
    QTest::newRow("UTF-16") << utf16(kSlots) << Place::file << none << true << true << false;
    // The values lie just past the 16-bit limits: 32768 is one past the largest qint16, and -32769
    // is one below the smallest. The file still counts as read whole.
    QTest::newRow("numbers beyond 16 bits")
        << withValues("howmanyspins=32768\nsoundonoff=-32769\nmachinepay=65539\nwinroll=70000\n"
                      "reelspeed=99999\nbank=100\n")
        << Place::file << none << true << false << false;
    // 2147483648 and -2147483649 lie just past the 32-bit signed range, 4294967296 is 2^32, and
    // the games value is one past the largest qint64. No copy is expected.
    QTest::newRow("numbers beyond 32 bits")
        << withValues("bank=2147483648\namountinvested=99999999999999999999\nwager=4294967296\n"
                      "total=-2147483649\ngames=9223372036854775808\n")
        << Place::file << none << true << false << false;
    QTest::newRow("negative numbers")
        << withValues("bank=-5\namountinvested=-1\nwager=-300\ntotal=-2\ngames=-7\nhowmanyspins=-1\n"
                      "machinepay=-3\nreelspeed=-1\nwinroll=-1\nsoundonoff=-5\n")
        << Place::file << none << true << false << false;
    // Exponent, hex, padded, signed, decimal, empty and word forms stand in number keys, and none
    // of them makes a copy.
    QTest::newRow("not numbers")
        << withValues("bank=lots\namountinvested=1e3\nwager=0x10\ntotal= 12 \ngames=+5\nmachinepay=4.5\n"
                      "reelspeed=\xd9\xa2\nwinroll=\nsoundonoff=true\n")
        << Place::file << none << true << false << false;
    // Slots 2 and 1 appear a second time, each with its bank key given twice.
    QTest::newRow("duplicate sections and keys")
        << kSlots + "[player2]\nbank=1\nbank=2\n[player1]\nbank=3\nbank=4\n"
        << Place::file << none << true << false << false;
    QTest::newRow("section injected through a name")
        << kSlots << Place::file << QStringLiteral("x\n[player2]\n") << true << false << false;
    QTest::newRow("control characters and INI metacharacters in names")
        << slotText(1, "4900", "A\x01;b=c#d") + slotText(2, "777", "[player4]\t\x1b\"q\\") +
               slotText(4, "123456", "\x7f&%20,x")
        << Place::file << QStringLiteral("=;[z]#\"\\ ,@") << true << true << false;
    // chopped(1) drops the blank line, so [player2] directly follows the name line that ends in a
    // backslash.
    QTest::newRow("a name's backslash runs the next slot into it")
        << slotText(1, "4900", "C:\\").chopped(1) + slotText(2, "777", "Bob") + slotText(4, "123456", "Dee")
        << Place::file << none << true << true << false;
    // This row and the next three are places the game cannot write, so each expects exactly the
    // one cannot-save message.
    QTest::newRow("read-only file") << kSlots << Place::readOnlyFile << QStringLiteral("Eve") << false
                                    << false << false;
    QTest::newRow("read-only folder")
        << kSlots << Place::readOnlyFolder << QStringLiteral("Eve") << false << false << false;
    QTest::newRow("folder in place of the file")
        << QByteArray() << Place::folderInPlace << none << false << false << false;
    QTest::newRow("FIFO in place of the file")
        << QByteArray() << Place::fifo << none << false << false << false;
    QTest::newRow("link to a device")
        << QByteArray() << Place::linkToDevice << none << false << false << false;
    QTest::newRow("link to a file among dot-files")
        << kSlots << Place::linkToFile << QStringLiteral("Eve") << true << false << false;
    // Slot 3's name is 3 << 19 = 1572864 bytes. The row sets both unread and setAside, so told
    // comes to 1 + 0 + 0 = 1.
    QTest::newRow("far too large") << kSlots + slotText(3, "1", QByteArray(3 << 19, 'n')) << Place::file
                                   << none << true << true << true;
    QTest::newRow("stale lock in a read-only folder")
        << kSlots << Place::staleLockInReadOnlyFolder << QStringLiteral("Eve") << false << false << false;
    // Beside what a save killed half-way left, which a start that holds the file removes.
    for (const auto& [row, lock] : kInPlaceOfTheLock)
        QTest::newRow(row) << kSlots << lock << QStringLiteral("Eve") << false << false << false;
}

void TestHostileFiles::gamePlaysOnAnySettingsFile()
{
    QFETCH(QByteArray, content);
    QFETCH(Place, place);
    QFETCH(QString, name);
    QFETCH(bool, saves);
    QFETCH(bool, setAside);
    QFETCH(bool, unread);
    // When permissionsHold is false, the row is handed to runRowAsNobody, and this run of it
    // returns.
    if (!SettingsFilePlace::permissionsHold(place)) {
        runRowAsNobody();
        return;
    }
    if (!SettingsFilePlace::canBeMade(place))
        QSKIP("only root can make a device");
    // Builds the place with the row's bytes; made() must confirm it stands before play.
    const SettingsFilePlace at(place, content);
    QVERIFY(at.made());
    const QString& file = at.file();
    const QString leftover = at.folder() + QStringLiteral("/zivirudu.ini.saving.4k0x7q2m");
    if (SettingsFilePlace::blocksTheHold(place))
        QVERIFY(writeFile(leftover, content));
    // Slots 2 to 6 and slot 1 are read before the game touches the file; they form the
    // expectations.
    const QMap<QString, QString> others = otherSlots(file);
    PlayerRecord opened = firstSlot(file);
    // The game is expected to start with a machinepay of 0 read as 4, and a reelspeed below 1 read
    // as 1.
    if (opened.machinepay == 0)
        opened.machinepay = 4;
    if (opened.reelspeed < 1)
        opened.reelspeed = 1;

    Rig rig;
    PlayerRecord played;
    {
        IniSettingsStore ini(file);
        const Ports ports{rig.sound,   ini,         rig.display, rig.link,
                          rig.sleeper, rig.yielder, rig.rng,     rig.messages};
        rig.build(ports);
        rig.app->start();
        VexoControls& ui = rig.ui();
        Machine& m = rig.machine();
        // The game starts with slot 1 exactly as a separate store read it, adjusted as above.
        QCOMPARE(m.record(), opened);
        const qint64 balance = m.balance();

        // A click on notes puts money in, which later tests measure through amountinvested. Any
        // message due from the file has been shown by this point.
        click(ui.notes);
        // Told at once, and only once however often the game saves afterwards: of a file it could not
        // read at all, of the copy it kept of one it could not read whole, of a file it cannot write.
        const size_t told = (unread ? 1 : 0) + (setAside && !unread ? 1 : 0) + (saves ? 0 : 1);
        QCOMPARE(rig.messages.shown.size(), told);
        const qint32 credit = m.record().bank;
        // Six values are queued for each spin before its click. The bank checks below show that
        // the three spins on pplay[1] take exactly 75 and pay nothing back.
        for (int spin = 0; spin < 3; ++spin) {
            rig.rng.push({kQuietStops[0], kQuietStops[1], kQuietStops[2], kQuietStops[3], kQuietStops[4], 1});
            click(ui.pplay[1]);
        }
        QVERIFY(credit >= 75);
        QCOMPARE(m.record().bank, credit - 75);
        if (!name.isEmpty()) {
            click(ui.btnoptions);
            FrmVexoOptions* w = rig.app->windowOpeners().options();
            QVERIFY(w);
            // The name is pasted from the clipboard rather than typed; the expected record is that
            // text with every '\n' removed.
            QGuiApplication::clipboard()->setText(name);
            w->player1->paste();
            QTest::keyClick(w->player1, Qt::Key_Return);
            click(w->btnokplayer);
            QCOMPARE(m.record().currentplayer, QString(name).remove('\n'));
        }
        // The spins and the name change leave the balance as it was at start, and add no message
        // to those counted after the first click.
        QCOMPARE(m.balance(), balance);
        QCOMPARE(rig.messages.shown.size(), told);
        for (const FakeMessages::Shown& shown : rig.messages.shown) {
            QCOMPARE(shown.title, QStringLiteral("Vavur_vexo"));
            QCOMPARE(shown.style, int(MessageStyle::information));
        }
        // The read message comes first among those shown, and the cannot-save message comes last.
        if (unread)
            QVERIFY(rig.messages.shown.front().text.startsWith(
                QStringLiteral("The player records could not be read")));
        if (setAside && !unread)
            QVERIFY(rig.messages.shown.front().text.contains(
                QStringLiteral(" is kept in %1/zivirudu.ini.unreadable; ").arg(at.folder())));
        if (!saves)
            QVERIFY(rig.messages.shown.back().text.startsWith(
                QStringLiteral("The player records cannot be saved")));
        // Copied out so that it can be compared with the file once the store is gone.
        played = m.record();
    }

    // Every file whose name begins with the copy's name is counted, so a second or suffixed copy
    // would fail the count.
    const QStringList copies =
        QDir(at.folder()).entryList({QStringLiteral("zivirudu.ini.unreadable*")}, QDir::Files);
    QCOMPARE(copies.size(), setAside ? 1 : 0);
    // The copy keeps the file byte for byte as the row wrote it.
    if (setAside)
        QCOMPARE(bytesOf(QDir(at.folder()).filePath(copies.constFirst())), content);
    QVERIFY(at.stillInPlace());
    QCOMPARE(QFileInfo::exists(leftover), SettingsFilePlace::blocksTheHold(place));
    // A game that cannot save must leave the bytes as they were. Otherwise, the other slots must
    // read as before and slot 1 as played.
    if (!saves) {
        QCOMPARE(at.bytes(), content);
        return;
    }
    QCOMPARE(otherSlots(file), others);
    QCOMPARE(firstSlot(file), played);
}

// Another program (a text editor) leaves a quote open in a name between two saves: it reads slot 4 into
// slot 2's name, and the next save would write it so. The file as it was is kept first, and the player
// told once.
void TestHostileFiles::fileEditedBetweenTwoSavesIsKeptAndTold()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zivirudu.ini"));
    QVERIFY(writeFile(file, kSlots));
    const QString copy = dir.filePath(QStringLiteral("zivirudu.ini.unreadable"));
    Rig rig;
    IniSettingsStore ini(file);
    rig.build(Ports{rig.sound, ini, rig.display, rig.link, rig.sleeper, rig.yielder, rig.rng, rig.messages});
    rig.app->start();
    player::click(rig.ui().notes);
    QVERIFY(rig.messages.shown.empty());

    QByteArray edited = bytesOf(file);
    QVERIFY(edited.contains("currentplayer=Bob\n"));
    // Opening a quote before Bob makes the parse run on past the end of that line.
    edited.replace("currentplayer=Bob\n", "currentplayer=\"Bob\n");
    QVERIFY(writeFile(file, edited));
    player::click(rig.ui().notes);
    QCOMPARE(rig.messages.shown.size(), size_t(1));
    // The text's line break is "\r", and it names the copy's full path.
    QCOMPARE(rig.messages.shown[0].text,
             QStringLiteral("Part of the settings file could not be read: it was changed outside the game.\r"
                            "The file as it was is kept in %1; play goes on with the player records that "
                            "could be read.")
                 .arg(copy));
    QCOMPARE(bytesOf(copy), edited);
    // A further save shows no second message and leaves exactly one copy.
    player::click(rig.ui().notes);
    QCOMPARE(rig.messages.shown.size(), size_t(1));
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("zivirudu.ini.unreadable*")}, QDir::Files).size(), 1);
    // Slot 1 on disk matches the game after the saves that followed the edit.
    QCOMPARE(firstSlot(file), rig.machine().record());
}

// What another program makes of the file between two saves.
enum class Edit {
    openQuoteInTheNotice,
    openQuoteInSlot2,
    // The quote is opened in slot 4's name, and slot 2's bank is raised by one.
    openQuoteInSlot4AndSlot2Credited,
    slot2Removed,
    emptied,
    linkToAnotherText
};
// Lets Edit serve as a QTest column type.
Q_DECLARE_METATYPE(Edit)

void TestHostileFiles::saveKeepsEverySlotItCouldNotReadBack_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("setAside"); // the file as edited is kept in a copy, and the player told
    QTest::newRow("a quote left open in the notice") << Edit::openQuoteInTheNotice << true;
    QTest::newRow("a quote left open in slot 2's name") << Edit::openQuoteInSlot2 << true;
    QTest::newRow("a quote left open in slot 4's name, slot 2 credited")
        << Edit::openQuoteInSlot4AndSlot2Credited << true;
    // Rows whose setAside is false leave a file that reads whole, so no copy is kept and no
    // message is shown.
    QTest::newRow("slot 2 removed, the rest read whole") << Edit::slot2Removed << false;
    QTest::newRow("cut to 0 bytes") << Edit::emptied << false;
    QTest::newRow("a link to another text") << Edit::linkToAnotherText << true;
}

// A save after another program's edit keeps every slot, and the autoplay notice, that the game knew and
// could not read back whole from what the edit left; a slot that reads whole is taken as it reads, a
// change or a removal by hand kept.
void TestHostileFiles::saveKeepsEverySlotItCouldNotReadBack()
{
    QFETCH(Edit, edit);
    QFETCH(bool, setAside);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zivirudu.ini"));
    QVERIFY(writeFile(file, kSlots));
    // Not const, since the edits below change what slots 2 to 6 are expected to read after the
    // saves.
    QMap<QString, QString> others = otherSlots(file);
    Rig rig;
    IniSettingsStore ini(file);
    rig.build(Ports{rig.sound, ini, rig.display, rig.link, rig.sleeper, rig.yielder, rig.rng, rig.messages});
    rig.app->start();
    player::click(rig.ui().notes);

    QByteArray edited = bytesOf(file);
    // Turns a line "key=value" into "key=\"value". For example, "autoplay=-1" becomes
    // "autoplay=\"-1". The line must be present first.
    const auto openQuote = [&edited](const QByteArray& line) {
        QVERIFY(edited.contains(line + '\n'));
        edited.replace(line + '\n', QByteArray(line).replace("=", "=\"") + '\n');
    };
    switch (edit) {
    case Edit::openQuoteInTheNotice: openQuote("autoplay=-1"); break;
    case Edit::openQuoteInSlot2: openQuote("currentplayer=Bob"); break;
    case Edit::openQuoteInSlot4AndSlot2Credited:
        openQuote("currentplayer=Dee");
        QVERIFY(edited.contains("bank=777\n"));
        // Slot 2 still reads whole, so its hand-made bank of 778 is what the save is expected to
        // keep.
        edited.replace("bank=777\n", "bank=778\n");
        others[QStringLiteral("player2/bank")] = QStringLiteral("778");
        break;
    case Edit::slot2Removed: {
        // Cuts from [player2] up to [player4]; each key of slot 2 is then expected to read empty.
        const qsizetype from = edited.indexOf("[player2]");
        edited.remove(from, edited.indexOf("[player4]") - from);
        for (const char* key : kKeys)
            others[QStringLiteral("player2/") + key].clear();
        break;
    }
    case Edit::emptied: edited.clear(); break;
    // The file becomes a link to list.txt. edited holds the list's text, so the copy is compared
    // with that text.
    case Edit::linkToAnotherText:
        edited = "Things to take along:\n- a towel\n- the map, folded\n";
        QVERIFY(writeFile(dir.filePath(QStringLiteral("list.txt")), edited));
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("list.txt")), file));
        break;
    }
    // For every other edit, the edited bytes replace the file at its own path.
    if (edit != Edit::linkToAnotherText)
        QVERIFY(writeFile(file, edited));

    // Two saves: one copy, told once.
    player::click(rig.ui().notes);
    // The second save must add neither a copy nor a message.
    player::click(rig.ui().notes);
    const QString copy = dir.filePath(QStringLiteral("zivirudu.ini.unreadable"));
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("zivirudu.ini.unreadable*")}, QDir::Files),
             setAside ? QStringList{QStringLiteral("zivirudu.ini.unreadable")} : QStringList());
    QCOMPARE(rig.messages.shown.size(), size_t(setAside ? 1 : 0));
    if (setAside) {
        QVERIFY(rig.messages.shown[0].text.contains(copy));
        QCOMPARE(bytesOf(copy), edited);
    }
    QCOMPARE(otherSlots(file), others);
    QCOMPARE(firstSlot(file), rig.machine().record());
    // In the link row, the path must still be a link after both saves.
    QCOMPARE(QFileInfo(file).isSymLink(), edit == Edit::linkToAnotherText);
}

// The game started again while it runs, on the same records: the second start ends, writing nothing, and
// every coin the first takes, before and after, reaches the record.
void TestHostileFiles::secondStartLosesNoCoin()
{
    QTemporaryDir config;
    // The second game is given the parent of this folder; the row expects it to find the rig's
    // records there and to see them held.
    QVERIFY(QDir(config.path()).mkdir(QStringLiteral("zivirudu")));
    const QString file = config.filePath(QStringLiteral("zivirudu/zivirudu.ini"));
    QVERIFY(writeFile(file, kSlots));
    Rig rig;
    {
        IniSettingsStore ini(file);
        rig.build(
            Ports{rig.sound, ini, rig.display, rig.link, rig.sleeper, rig.yielder, rig.rng, rig.messages});
        rig.app->start();
        const qint32 invested = rig.machine().record().amountinvested;
        player::click(rig.ui().notes);
        player::click(rig.ui().notes);
        // Taken after two saves, so any write by the second game would show as a change.
        const QByteArray before = bytesOf(file);

        RealGame second(config.path());
        QVERIFY(second.start());
        QVERIFY2(second.waitForLine("the game is already running"), second.printed().constData());
        QVERIFY2(second.endsWhenAsked(), second.printed().constData());
        QCOMPARE(bytesOf(file), before);

        // A save after the second game ended must show no message and write slot 1, with more
        // invested than at start.
        player::click(rig.ui().notes);
        QVERIFY(rig.messages.shown.empty());
        QCOMPARE(firstSlot(file), rig.machine().record());
        QVERIFY(rig.machine().record().amountinvested > invested);
        // The game is ended while the store is still alive; then the folder must hold only the INI
        // file, with hidden files counted too.
        rig.app.reset();
    }
    QCOMPARE(QDir(config.filePath(QStringLiteral("zivirudu"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("zivirudu.ini")});
}

// Lets TakenAway serve as a QTest column type.
Q_DECLARE_METATYPE(TakenAway)

void TestHostileFiles::lockTakenAwayIsHeldAgain_data()
{
    QTest::addColumn<TakenAway>("how");
    QTest::addColumn<bool>("watched"); // the game watches its hold as it runs; else its next save finds out
    QTest::newRow("removed") << TakenAway::removed << true;
    QTest::newRow("replaced") << TakenAway::replaced << true;
    QTest::newRow("removed, then a save") << TakenAway::removed << false;
    QTest::newRow("replaced, then a save") << TakenAway::replaced << false;
}

// Another program takes the lock's file away while the game runs: the game holds the name again, so that
// a second start still finds it held, ends and writes nothing, and every coin reaches the record.
void TestHostileFiles::lockTakenAwayIsHeldAgain()
{
    QFETCH(TakenAway, how);
    QFETCH(bool, watched);
    QTemporaryDir config;
    QVERIFY(QDir(config.path()).mkdir(QStringLiteral("zivirudu")));
    const QString file = config.filePath(QStringLiteral("zivirudu/zivirudu.ini"));
    const QString lock = file + QStringLiteral(".lock");
    QVERIFY(writeFile(file, kSlots));
    const QMap<QString, QString> others = otherSlots(file);
    // holderOf returns the process id holding the lock, and 0 when none does. This pid is the
    // rig's.
    const qint64 self = QCoreApplication::applicationPid();
    Rig rig;
    {
        IniSettingsStore ini(file);
        std::optional<HoldWatch> watch;
        if (watched)
            watch.emplace(ini);
        rig.build(
            Ports{rig.sound, ini, rig.display, rig.link, rig.sleeper, rig.yielder, rig.rng, rig.messages});
        rig.app->start();
        const qint32 invested = rig.machine().record().amountinvested;
        player::click(rig.ui().notes);
        // The amount one notes click adds. The final check counts clicks against it.
        const qint32 note = rig.machine().record().amountinvested - invested;
        QVERIFY(note > 0);
        QCOMPARE(holderOf(lock), self);

        QVERIFY(takeAway(lock, how));
        QCOMPARE(holderOf(lock), 0);
        // This polls every 20 ms for up to 60 s until the watch takes the lock again. In unwatched
        // rows, a save does it instead.
        if (watched) {
            const QDeadlineTimer deadline(60000);
            while (holderOf(lock) != self && !deadline.hasExpired())
                QTest::qWait(20);
        } else {
            player::click(rig.ui().notes);
        }
        QCOMPARE(holderOf(lock), self);
        const QByteArray before = bytesOf(file);

        RealGame second(config.path());
        QVERIFY(second.start());
        QVERIFY2(second.waitForLine("the game is already running"), second.printed().constData());
        QVERIFY2(second.endsWhenAsked(), second.printed().constData());
        QCOMPARE(bytesOf(file), before);

        player::click(rig.ui().notes);
        QVERIFY(rig.messages.shown.empty());
        QCOMPARE(firstSlot(file), rig.machine().record());
        QCOMPARE(rig.machine().record().amountinvested, invested + (watched ? 2 : 3) * note);
        rig.app.reset();
        watch.reset();
    }
    QCOMPARE(QDir(config.filePath(QStringLiteral("zivirudu"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("zivirudu.ini")});
    // Slots 2 to 6 and the notice read as they did before the game.
    QCOMPARE(otherSlots(file), others);
}

// Another game took the name between the removal of this game's lock and its next save (none watched it
// meanwhile): the save writes nothing while that game holds the records and tells the player once, and
// once that game has ended the next save keeps every coin.
void TestHostileFiles::saveLeavesTheRecordsToAGameThatTookTheLock()
{
    QTemporaryDir config;
    QVERIFY(QDir(config.path()).mkdir(QStringLiteral("zivirudu")));
    const QString file = config.filePath(QStringLiteral("zivirudu/zivirudu.ini"));
    const QString lock = file + QStringLiteral(".lock");
    QVERIFY(writeFile(file, kSlots));
    Rig rig;
    IniSettingsStore ini(file);
    rig.build(Ports{rig.sound, ini, rig.display, rig.link, rig.sleeper, rig.yielder, rig.rng, rig.messages});
    rig.app->start();
    const qint32 invested = rig.machine().record().amountinvested;
    player::click(rig.ui().notes);
    const qint32 note = rig.machine().record().amountinvested - invested;

    // The lock is removed and nothing watches it, so the other game can take it before this game's
    // next save.
    QVERIFY(takeAway(lock, TakenAway::removed));
    RealGame other(config.path());
    QVERIFY(other.start());
    QVERIFY2(other.waitUntilItHolds(lock), other.printed().constData());
    const QByteArray before = bytesOf(file);
    // The test fails unless this warning, which names the lock, is printed.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("the player record of slot 1 could not be saved; another "
                                                   "game holds the lock ") +
                                    lock));
    // Two saves while the other game holds the lock: the file keeps its bytes, and the player is
    // told once.
    player::click(rig.ui().notes);
    player::click(rig.ui().notes);
    QCOMPARE(bytesOf(file), before);
    QCOMPARE(rig.messages.shown.size(), size_t(1));
    QVERIFY(rig.messages.shown[0].text.startsWith(QStringLiteral("The player records cannot be saved")));
    QCOMPARE(holderOf(lock), other.id());

    // Its exit writes its own record of slot 1, as it read it.
    QVERIFY2(other.endsWhenAsked(), other.printed().constData());
    // After the other game's exit, this save takes the lock back and shows no second message. It
    // writes all four notes clicks, including the two whose saves were refused.
    player::click(rig.ui().notes);
    QCOMPARE(rig.messages.shown.size(), size_t(1));
    QCOMPARE(holderOf(lock), QCoreApplication::applicationPid());
    QCOMPARE(firstSlot(file), rig.machine().record());
    QCOMPARE(rig.machine().record().amountinvested, invested + 4 * note);
}

// Generates main, which creates the application object and runs every test slot.
QTEST_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
