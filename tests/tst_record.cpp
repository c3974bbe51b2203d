#include "fakes.h"

#include "common/displaymodeswitch.h"
#include "common/mtrng.h"
#include "common/playerrecord.h"
#include "common/soundbank.h"
#include "platform/inisettingsstore.h"
#include "windows/url.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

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
    void unwritableStoreIsReported();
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

void TestRecord::unwritableStoreIsReported()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zivirudu.ini"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QFile::setPermissions(file, QFile::ReadOwner);
    if (QFileInfo(file).isWritable())
        QSKIP("running with rights that ignore file permissions");
    IniSettingsStore store(file);
    PlayerRecord record;
    QVERIFY(!recordWrite(store, QStringLiteral("1"), record));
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
    bank.play(104);
    bank.playLooped(127);
    bank.playAlways(130);
    bank.stop();
    const std::vector<int> expected = plays ? std::vector<int>{104, -127, 130, 0} : std::vector<int>{130, 0};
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
