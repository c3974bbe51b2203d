#include "realgame.h"

#include <QElapsedTimer>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

using namespace vexo::test;

// The game asked to end while it starts: a session that ends just then, a player who closes a second
// start's box at once. What the start set going on workers of its own is still under way, most of all on a
// busy machine: the game ends as asked all the same, never by a fault.
class TestEarlyEnds : public QObject {
    Q_OBJECT
private slots:
    void gameEndsAsAskedAtAnyMomentOfItsStart();
    void secondStartEndsAsAskedAsSoonAsItSpeaks();
    void gameWithoutADisplaySaysSoAndEnds();
};

namespace {

// Ends at that many moments: enough that a worker left running at the end shows.
constexpr int kEnds = 50;
// Once the game takes requests to end, it ends itself in good order; before that, the request ends it.
const QString kInGoodOrder = QStringLiteral("status 0");
const QString kByTheRequest = QStringLiteral("signal 15");
const QByteArray kPainted = "the first frame is painted";

QString summary(const QMap<QString, int>& ends)
{
    QStringList counts;
    for (auto it = ends.cbegin(); it != ends.cend(); ++it)
        counts += QStringLiteral("%1 x %2").arg(it.value()).arg(it.key());
    return counts.join(QStringLiteral(", "));
}

} // namespace

// From its first milliseconds to past its first frame.
void TestEarlyEnds::gameEndsAsAskedAtAnyMomentOfItsStart()
{
    QTemporaryDir config;
    // How long a start takes on this machine now.
    qint64 startMs = 0;
    {
        RealGame game(config.path());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(game.start());
        QVERIFY2(game.waitForLine(kPainted), game.printed().constData());
        startMs = clock.elapsed();
        QCOMPARE(game.endWhenAsked(), kInGoodOrder);
    }
    QMap<QString, int> ends;
    for (int n = 0; n < kEnds; ++n) {
        RealGame game(config.path());
        QVERIFY(game.start());
        std::this_thread::sleep_for(std::chrono::milliseconds(startMs * 5 / 4 * n / (kEnds - 1)));
        ++ends[game.endWhenAsked()];
    }
    qInfo("asked to end %d times in a start of %lld ms: %s", kEnds, startMs, qPrintable(summary(ends)));
    QVERIFY2(ends.value(kInGoodOrder) + ends.value(kByTheRequest) == kEnds, qPrintable(summary(ends)));
    QVERIFY(ends.value(kInGoodOrder) > 0);
}

// A second start on the records a game holds says so, and its box waits for the player: asked to end the
// moment it speaks, it ends in good order, each time.
void TestEarlyEnds::secondStartEndsAsAskedAsSoonAsItSpeaks()
{
    QTemporaryDir config;
    RealGame first(config.path());
    QVERIFY(first.start());
    QVERIFY2(first.waitForLine(kPainted), first.printed().constData());
    QMap<QString, int> ends;
    for (int n = 0; n < kEnds; ++n) {
        RealGame second(config.path());
        QVERIFY(second.start());
        QVERIFY2(second.waitForLine("the game is already running"), second.printed().constData());
        ++ends[second.endWhenAsked()];
    }
    QCOMPARE(summary(ends), summary({{kInGoodOrder, kEnds}}));
    QCOMPARE(first.endWhenAsked(), kInGoodOrder);
}

// The toolkit finds nothing to show the game on: the game says so and ends with a status of its own, not
// as for a fault.
void TestEarlyEnds::gameWithoutADisplaySaysSoAndEnds()
{
    QTemporaryDir config;
    RealGame game(config.path());
    game.withoutADisplay();
    QVERIFY(game.start());
    QCOMPARE(game.waitForTheEnd(), QStringLiteral("status 1"));
    QVERIFY2(game.printed().contains("display"), game.printed().constData());
}

QTEST_GUILESS_MAIN(TestEarlyEnds)
#include "tst_earlyends.moc"
