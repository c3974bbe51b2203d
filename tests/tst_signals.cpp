/*
 * Checks that a request to end the program, raised as a real POSIX signal, ends the game at seven
 * points of play without losing a coin from the stored record. Session starts a Rig on a credit of
 * 1000 and ties ShutdownSignals::requested to the app's terminate. Its send raises the signal and
 * then runs the event loop, so the request reaches the game from inside whichever yield or handler
 * called send. Each row names a moment, a signal, the bank expected in the store and the coins
 * counted as lost.
 */
#include "fakes.h"
#include "playerinput.h"

#include "gamble/gamble.h"
#include "game/linesandbets.h"
#include "platform/shutdownsignals.h"

#include <QCoreApplication>
#include <QTest>

#include <csignal>

using namespace vexo;
using namespace vexo::test;

namespace {

// 6 coins on 25 lines at a bet of 1, nothing special; three specials, a series won with 125.
constexpr std::array<int, 5> kSmallWin = {3, 4, 4, 1, 1};
constexpr std::array<int, 5> kThreeSpecials = {1, 3, 1, 5, 7};

enum class Moment { spin, countUp, wonBet, lostBet, series, seriesToCollect, messageBox };

// The game as the program runs it: the system's requests to end arrive through the real signal
// handlers and reach the game where the event loop runs, in one of its yields or between handlers.
struct Session {
    Session()
    {
        rig.storeRecord(QStringLiteral("bank"), QStringLiteral("1000"));
        rig.store.values.insert(QStringLiteral("notice/autoplay"), QStringLiteral("0"));
        v = &rig.start();
        // The game object is the connection's context, so the lambda stops being called once the
        // game is destroyed.
        QObject::connect(&signals_, &ShutdownSignals::requested, v, [this] { rig.app->terminate(); });
    }
    void spin(const std::array<int, 5>& stops)
    {
        // Five reel stops followed by one more draw, the order in which a spin takes them from the
        // script.
        rig.rng.push({stops[0], stops[1], stops[2], stops[3], stops[4], 1});
        player::click(rig.ui().pplay[1], Qt::LeftButton);
    }
    // The signal arrives, and the event loop runs.
    static void send(int sig)
    {
        ::raise(sig);
        // Running the events here lets the handler's request reach the game before send returns,
        // even when send is called from inside one of the game's yields.
        QCoreApplication::processEvents();
    }
    qint64 storedBalance() const
    {
        const auto value = [this](const char* key) {
            return rig.store.values.value(QStringLiteral("player1/") + QLatin1String(key)).toLongLong();
        };
        // The stored credit with stakes added back and wins taken out, so moving a stake or a win
        // between fields leaves it unchanged; only coins really lost lower it.
        return value("bank") - value("amountinvested") + value("wager") - value("total");
    }

    Rig rig;
    ShutdownSignals signals_;
    Vexo* v = nullptr;
};

} // namespace

// Needed so that Moment can be a QTest data column.
Q_DECLARE_METATYPE(Moment)

class TestSignals : public QObject {
    Q_OBJECT
private slots:
    void requestToEndSavesEveryCoin_data();
    void requestToEndSavesEveryCoin();
};

void TestSignals::requestToEndSavesEveryCoin_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<int>("sig");
    QTest::addColumn<qint32>("bank");
    QTest::addColumn<qint32>("stakeLost");
    // From a credit of 1000 and nothing won.
    QTest::newRow("in a spin, SIGTERM") << Moment::spin << SIGTERM << 981 << 0;
    QTest::newRow("in a count-up, SIGINT") << Moment::countUp << SIGINT << 981 << 0;
    QTest::newRow("in a bet that wins, SIGHUP") << Moment::wonBet << SIGHUP << 987 << 0;
    QTest::newRow("in a bet that loses, SIGTERM") << Moment::lostBet << SIGTERM << 975 << 6;
    QTest::newRow("in a series, SIGINT") << Moment::series << SIGINT << 1100 << 0;
    QTest::newRow("a total to collect, SIGHUP") << Moment::seriesToCollect << SIGHUP << 1100 << 0;
    QTest::newRow("under a message box, SIGTERM") << Moment::messageBox << SIGTERM << 1000 << 0;
}

void TestSignals::requestToEndSavesEveryCoin()
{
    QFETCH(Moment, moment);
    QFETCH(int, sig);
    QFETCH(qint32, bank);
    QFETCH(qint32, stakeLost);
    Session s;
    Rig& v = s.rig;
    const qint64 balance = v.machine().balance();

    switch (moment) {
    case Moment::spin:
        // The signal comes from the spin's second yield, while the spin is still running.
        s.rig.yielder.at(2, [sig] { Session::send(sig); });
        s.spin(kSmallWin);
        break;
    case Moment::countUp:
        s.spin(kSmallWin);
        QVERIFY(v.timers().Timerwincounter->isOn());
        Session::send(sig);
        break;
    case Moment::wonBet:
    case Moment::lostBet:
        s.spin(kSmallWin);
        player::click(v.ui().doublebutton, Qt::LeftButton);
        QVERIFY(v.machine().gambleOpen());
        // The draw that decides the red bet: 1 in the row where it wins, 2 in the row where it
        // loses.
        s.rig.rng.push({moment == Moment::wonBet ? 1 : 2});
        s.rig.yielder.at(3, [sig] { Session::send(sig); });
        v.ui().betred->click();
        break;
    case Moment::series:
        s.spin(kThreeSpecials);
        QVERIFY(v.machine().freespinmode());
        Session::send(sig);
        break;
    case Moment::seriesToCollect:
        stageSeries(v.machine(), s.rig.rng, 125, 10);
        QVERIFY(v.machine().seriesAwaitsCollect());
        Session::send(sig);
        break;
    case Moment::messageBox:
        // The signal arrives while the message is on screen; the checks below require exactly one
        // message and one dismissal.
        s.rig.messages.whileShown = [sig] { Session::send(sig); };
        s.rig.rng.push({1, 1, 1, 1, 1, 1});
        player::click(v.ui().autoplayon, Qt::LeftButton);
        QCOMPARE(s.rig.messages.shown.size(), size_t(1));
        QCOMPARE(s.rig.messages.dismissals, 1);
        break;
    }

    QVERIFY(v.exitDone());
    QVERIFY(!v.window().isVisible());
    QCOMPARE(s.rig.store.values.value(QStringLiteral("player1/bank")), QString::number(bank));
    QCOMPARE(s.storedBalance(), balance - stakeLost);
}

QTEST_MAIN(TestSignals)
#include "tst_signals.moc"
