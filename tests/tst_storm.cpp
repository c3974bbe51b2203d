/*
 * Drives the whole game with thousands of seeded random events (clicks, held presses, keys,
 * pointer moves, options-window edits and timer ticks) and checks money and phase rules after each
 * one. StormRng feeds the game's draws, StormMessages answers its message boxes, and the rig's
 * yield hook lets Storm inject more events inside the game's own yields, up to a fixed depth.
 * Storm keeps a weighted action table, a Seen snapshot of the last observed state and a map of the
 * balance each slot was left with. observe() compares the live machine with that snapshot, and
 * afterOutermost() checks what must hold once the outermost event returns. When an exit finishes,
 * the store is checked and a new game starts on the same store; the first fault ends the run and
 * is reported with the last logged events.
 */
#include "fakes.h"

#include "game/spinchain.h"
#include "widgets/commandbutton.h"
#include "windows/aboutvexo.h"
#include "windows/frmvexooptions.h"
#include "windows/vexopays.h"
#include "windows/windowopeners.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <deque>
#include <functional>
#include <map>
#include <random>

using namespace vexo;
using namespace vexo::test;

// Thousands of random events over every control of the game, timer ticks among them and more events
// inside the game's yields and message boxes. After each: no spin runs inside a spin nor a bet inside
// a bet, and credit - amount inserted + amount wagered - total won moves only by the stake of a lost
// gamble. The seed is printed; VEXO_STORM_SEED replays one (VEXO_STORM_EVENTS sets how many the player
// makes).
class TestStorm : public QObject {
    Q_OBJECT
private slots:
    // Builds one row of seed and event count per run, from the environment or from the default
    // seeds.
    void storm_data();
    void storm();
};

namespace {

// Player events per seed when VEXO_STORM_EVENTS is not set.
constexpr int kDefaultEvents = 4000;
constexpr int kNestedDepth = 3;  // events inside events inside events, and no deeper
constexpr int kYieldChance = 10; // percent of yields that let an event in
// How many recent events the log keeps for the report; older lines drop off the front.
constexpr int kLogLength = 60;

// The game's draws from a seeded stream of their own. One spin in six stops its reels where a special
// shows, so that series, their collects and their gambles come often.
class StormRng final : public Rng {
public:
    // For each reel, lists the stops that show at least one special. The break keeps a stop in the
    // list once even when it shows several specials. Reels and stops count from 1, the array from
    // 0.
    explicit StormRng(quint64 seed) : m_gen(seed)
    {
        for (int reel = 1; reel <= kReels; ++reel)
            for (int stop = 1; stop <= kStops; ++stop)
                for (Symbol s : symbolsAtStop(reel, stop))
                    if (isSpecial(s)) {
                        m_specialStops[reel - 1].push_back(stop);
                        break;
                    }
    }
    // Every draw is counted, so that inject can see whether anything drew inside a running spin or
    // bet. An n below 1 returns 1 without touching the generator. A draw of exactly kStops is
    // taken as a reel draw.
    int draw(int n) override
    {
        ++draws;
        if (n < 1)
            return 1;
        if (n == kStops) {
            ++m_reelDraws;
            // drawReels draws reels 1 to 5 in a row.
            const int reel = m_reel;
            // m_reel cycles 0, 1, …, kReels-1. The draw for reel 0 opens a spin and decides, one
            // time in six, whether all its reels land on special stops.
            m_reel = (m_reel + 1) % kReels;
            if (reel == 0)
                m_specials = below(6) == 0;
            const std::vector<int>& stops = m_specialStops[reel];
            // On a special spin, a reel with no special stop falls through to the uniform draw.
            if (m_specials && !stops.empty())
                return stops[below(int(stops.size()))];
        }
        // Uniform over 1..n.
        return 1 + below(n);
    }

    // Counts only whole spins; a spin still drawing its reels is not counted. Read only by
    // summary().
    long long spins() const { return m_reelDraws / kReels; }
    long long draws = 0;

private:
    // Needs n of at least 1; every caller passes a positive n.
    int below(int n) { return int(m_gen() % quint64(n)); }

    std::mt19937_64 m_gen;
    std::array<std::vector<int>, kReels> m_specialStops;
    // The 0-based reel that the next kStops draw is for.
    int m_reel = 0;
    long long m_reelDraws = 0;
    // Whether the spin now drawing goes to special stops; it is decided at each spin's first reel
    // draw.
    bool m_specials = false;
};

// A message box decided by the storm: like the real one it is modal, so only timer ticks run while
// it is open.
class StormMessages final : public MessageBox {
public:
    // Ignores the title and text and lets the storm decide by the style alone.
    Answer show(const QString&, MessageStyle style, const QString&) override { return onShow(style); }
    // Each box is answered within show(): none is left open to close.
    void dismiss() override {}
    // Storm sets this to insideMessage, which observes, may tick a timer and picks the answer.
    std::function<Answer(MessageStyle)> onShow;
};

// A click on a control that a press has just disabled, or a key that the window does not take, is
// dropped by Qt as it is in play; QTest reports each one.
QtMessageHandler g_passOn = nullptr;
// Swallows only the two warnings about dropped events and size hints. Every other message goes on
// to the handler that was installed before, kept in g_passOn, which storm() puts back when it
// returns.
void quietOnDroppedEvents(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && (message.endsWith(QLatin1String("not accepted by receiving widget")) ||
                                 message.contains(QLatin1String("propagateSizeHints"))))
        return;
    g_passOn(type, context, message);
}

// One thing the storm can do. weight counts only against the other actions available at that pick.
// tick marks a timer tick, which is not a player event. available is asked again before every
// pick.
struct Action {
    QString name;
    int weight;
    bool tick;
    std::function<bool()> available;
    std::function<void()> run;
};

// The stored money of a slot, a missing key as 0.
struct StoredMoney {
    // The six keys as the store holds them for one slot.
    qint64 bank = 0, amountinvested = 0, wager = 0, total = 0, games = 0, howmanyspins = 0;
    // The quantity that only a lost gamble may move. Ann's slot gives 700 - 5000 + 12000 - 7700 =
    // 0 (even), and slot 3 gives 50 - 100 = -50 (behind).
    qint64 balance() const { return bank - amountinvested + wager - total; }
    // Compares all six fields, games and howmanyspins included, so observe() notices a store
    // lagging in any of them.
    bool operator==(const StoredMoney&) const = default;
};

// The same six fields from a record in memory, to compare with what stored() reads.
StoredMoney moneyOf(const PlayerRecord& r)
{
    return {r.bank, r.amountinvested, r.wager, r.total, r.games, r.howmanyspins};
}

class Storm {
public:
    // m_pick picks actions and chances. m_rng serves the game's draws from a value derived from
    // the seed, so the two streams differ. m_ports hands the game the rig's fakes plus the storm's
    // generator and message box. These members are declared before m_ports, so they exist when it
    // takes them.
    explicit Storm(quint64 seed)
        : m_pick(seed),
          m_rng(seed * 0x9E3779B97F4A7C15ull + 1), m_ports{m_rig.sound, m_rig.store,   m_rig.display,
                                                           m_rig.link,  m_rig.sleeper, m_rig.yielder,
                                                           m_rng,       m_messages}
    {
        // Players already at the machine: one even, one behind, one whose credit is near the limit.
        storeSlot(2, "Ann", {700, 5000, 12000, 7700, 40, 2});
        // Slot 3 starts behind, and its name carries brackets, an ampersand and a semicolon.
        storeSlot(3, "B&b [*];=", {50, 100, 0, 0, 0, 0});
        storeSlot(5, "Rich", {2147480000, 2147480000, 0, 0, 0, 0});
        // Slots 1 to 6 each get their starting balance. Slots with no record read 0, since a
        // missing key reads as 0.
        for (int s = 1; s <= 6; ++s)
            m_expected[QString::number(s)] = stored(QString::number(s)).balance();
        // These hooks let the storm check, and inject events, inside the game's yields and its
        // message boxes.
        m_rig.yielder.everyYield = [this] { insideYield(); };
        m_messages.onShow = [this](MessageStyle style) { return insideMessage(style); };
        // The table is built once; each action's availability is asked again at every pick.
        buildActions();
    }

    // Runs until the player has made `events` events, with the clock's ticks between them; false at
    // the first fault.
    bool run(int events)
    {
        // Only the first game starts here; afterOutermost starts each later one after an exit.
        startGame();
        while (m_playerEvents < events && m_fault.isEmpty()) {
            // The player mostly waits while a series plays itself and while coins drop in.
            const bool waiting = machine().freespinmode() || m_rig.timers().tmrcoins->isOn();
            // While a series runs or coins drop, about 15 turns in 100 let time pass; otherwise
            // about 1 in 100 does.
            if (chance(waiting ? 15 : 1)) {
                timePasses();
            } else {
                inject(pickAction());
                // The outermost event's checks run after it and after every event nested inside
                // it.
                afterOutermost();
            }
        }
        return m_fault.isEmpty();
    }

    const QString& fault() const { return m_fault; }
    // The last kLogLength events, oldest first, each as its outermost event number, depth and
    // action name.
    QString report() const
    {
        QString text = QStringLiteral("last events (number, depth, action):\n");
        for (const QString& line : m_log)
            text += line + '\n';
        return text;
    }
    // Timer ticks are the outermost events that were not player events.
    QString summary() const
    {
        QStringList parts;
        for (const auto& [name, count] : m_counts)
            parts << QStringLiteral("%1 %2").arg(name).arg(count);
        return QStringLiteral(
                   "%1 player events, %2 timer ticks, %3 events inside yields and message boxes, %4 "
                   "spins, %5 games; %6")
            .arg(m_playerEvents)
            .arg(m_events - m_playerEvents)
            .arg(m_nested)
            .arg(m_rng.spins())
            .arg(m_games)
            .arg(parts.join(QStringLiteral(", ")));
    }

private:
    // These are read through the rig on each use, so they follow the game that startGame builds
    // anew.
    Vexo& v() { return *m_rig.vexo; }
    Machine& machine() { return m_rig.machine(); }
    VexoControls& ui() { return m_rig.ui(); }
    WindowOpeners& openers() { return m_rig.app->windowOpeners(); }

    // 0 is never true and 100 always is.
    bool chance(int percent) { return int(m_pick() % 100) < percent; }
    // Needs n of at least 1.
    int below(int n) { return int(m_pick() % quint64(n)); }
    // Tallies by name, listed in summary().
    void count(const char* what) { ++m_counts[what]; }

    // Writes a slot's player name and its six money keys to the fake store, with the slot number
    // as text.
    void storeSlot(int slot, const char* name, const StoredMoney& m)
    {
        const QString s = QString::number(slot);
        m_rig.storeRecord("currentplayer", QString::fromUtf8(name), s);
        m_rig.storeRecord("bank", QString::number(m.bank), s);
        m_rig.storeRecord("amountinvested", QString::number(m.amountinvested), s);
        m_rig.storeRecord("wager", QString::number(m.wager), s);
        m_rig.storeRecord("total", QString::number(m.total), s);
        m_rig.storeRecord("games", QString::number(m.games), s);
        m_rig.storeRecord("howmanyspins", QString::number(m.howmanyspins), s);
    }
    // Reads the keys "player<slot>/<key>" straight from the fake store. A missing or non-numeric
    // value reads as 0.
    StoredMoney stored(const QString& slot) const
    {
        const auto value = [&](const char* key) {
            return m_rig.store.values.value(QStringLiteral("player") + slot + '/' + key).toLongLong();
        };
        return {value("bank"),  value("amountinvested"), value("wager"),
                value("total"), value("games"),          value("howmanyspins")};
    }

    // Only the first fault is kept, together with the outermost event number and the depth at
    // which it was found. Later checks still run but cannot replace it.
    void fail(const QString& what)
    {
        if (m_fault.isEmpty())
            m_fault = QStringLiteral("event %1 (depth %2): %3").arg(m_events).arg(m_depth).arg(what);
    }

    // A game on the same store: at start-up the first slot's player, as the store holds it.
    void startGame()
    {
        // A fresh game on the same ports, and so on the same store that the last game wrote.
        m_rig.build(m_ports);
        m_rig.app->start();
        ++m_games;
        // Presses held in the last game are forgotten, not released.
        m_held.clear();
        const QString slot = machine().currentslot();
        // The snapshot restarts from the new slot and balance. Its other fields go back to their
        // defaults, so no gamble, series or exit carries over.
        m_seen = {slot, machine().balance()};
        // The slot must open with the balance it was left with, either from the first store or
        // from the last exit.
        if (m_seen.balance != m_expected[slot])
            fail(QStringLiteral("slot %1 opened with balance %2, left with %3")
                     .arg(slot)
                     .arg(m_seen.balance)
                     .arg(m_expected[slot]));
        // A place on the bare window, for the pointer's moves over it.
        m_bare = {};
        // Scans a 7-pixel grid from (10, 10) for the first point with no child widget. If none is
        // found, m_bare stays null and the "bare window" action is never available.
        for (int y = 10; y < v().height() && m_bare.isNull(); y += 7)
            for (int x = 10; x < v().width() && m_bare.isNull(); x += 7)
                if (!v().childAt(x, y))
                    m_bare = QPoint(x, y);
    }

    // The checks that hold wherever the game lets events in.
    void observe()
    {
        // Runs after each injected event, at every yield and at every message box.
        Machine& m = machine();
        const QString slot = m.currentslot();
        const qint64 balance = m.balance();
        if (m.record().bank < 0)
            fail(QStringLiteral("credit %1").arg(m.record().bank));
        // Every booked change is on the store already: a crash now would lose nothing.
        if (stored(slot) != moneyOf(m.settledRecord()))
            fail(QStringLiteral("stored record of slot %1 (balance %2) is not the machine's (balance %3)")
                     .arg(slot)
                     .arg(stored(slot).balance())
                     .arg(balance));
        // Counts a series on the observation where free-spin mode turns on.
        if (m.freespinmode() && !m_seen.series)
            count("series");
        // An exit once asked for lets no new spin or bet start.
        if (m_seen.exitAsked && m.phase().running != Phase::Running::nothing &&
            m.phase().running != m_seen.running)
            fail(QStringLiteral("a spin or a bet started after the exit was asked for"));
        // On a switch, the slot left behind is recorded with its last balance, and the new slot
        // must show the balance it was left with.
        if (slot != m_seen.slot) {
            count("slot switches");
            m_expected[m_seen.slot] = m_seen.balance;
            if (balance != m_expected[slot])
                fail(QStringLiteral("switched to slot %1 with balance %2, left with %3")
                         .arg(slot)
                         .arg(balance)
                         .arg(m_expected[slot]));
        } else if (balance != m_seen.balance) {
            // On the same slot, the balance may move in two ways only. A player deleted after a
            // yes has everything at zero, or a gamble just closed with the balance down by exactly
            // its stake. For example, balance 300 with stake 40 going to 260 is a lost bet, while
            // 300 staying 300 needs no check.
            const PlayerRecord& r = m.record();
            const bool cleared = m_clearAnswered && balance == 0 && r.bank == 0 && r.amountinvested == 0 &&
                                 r.wager == 0 && r.total == 0 && r.games == 0;
            const bool lostBet =
                m_seen.gambleOpen && !m.gambleOpen() && balance == m_seen.balance - m_seen.stake;
            if (cleared)
                count("players deleted");
            else if (lostBet)
                count("bets lost");
            else
                fail(QStringLiteral("balance moved from %1 to %2 (gamble open before: %3, stake %4)")
                         .arg(m_seen.balance)
                         .arg(balance)
                         .arg(m_seen.gambleOpen)
                         .arg(m_seen.stake));
        }
        // A gamble counts as new when it was not open before, or when it is now open on another
        // slot.
        if (m.gambleOpen() && !(m_seen.gambleOpen && slot == m_seen.slot)) {
            // Seen at the entry's own yield, before any bet.
            m_seen.stake = m.riskamount();
            count(m.riskamount() == m.thiswin() ? "gambles" : "gambles on a series total");
        }
        // The stake is carried only while the gamble stays open and is 0 otherwise.
        m_seen = {slot,
                  balance,
                  m.gambleOpen(),
                  m.gambleOpen() ? m_seen.stake : 0,
                  m.freespinmode(),
                  m.phase().running,
                  m.phase().exitAsked()};
    }

    // An event as the player or the clock makes it, and the checks after it.
    void inject(const Action& action)
    {
        // The running state and draw count from before the event, for the checks after it.
        const Phase::Running running = machine().phase().running;
        const long long draws = m_rng.draws;
        ++m_depth;
        // Depth 1 is an outermost event; deeper ones happened inside yields or boxes.
        if (m_depth == 1) {
            ++m_events;
            if (!action.tick)
                ++m_playerEvents;
        } else
            ++m_nested;
        m_log.push_back(QStringLiteral("%1 %2 %3").arg(m_events).arg(m_depth).arg(action.name));
        if (m_log.size() > kLogLength)
            m_log.pop_front();
        // The action may reach insideYield or insideMessage, which can inject further events
        // before it returns.
        action.run();
        // Lowered before the checks, so a fault found here is reported at the enclosing depth: 0
        // for an outermost event.
        --m_depth;
        // An event, nested or not, must leave the running state as it found it.
        if (machine().phase().running != running)
            fail(action.name + QStringLiteral(" left a spin or a bet running, or ended one it found"));
        // Nothing draws while a spin or a bet runs but that spin or bet itself.
        if (running != Phase::Running::nothing && m_rng.draws != draws)
            fail(action.name + (running == Phase::Running::spin ? QStringLiteral(" drew inside a spin")
                                                                : QStringLiteral(" drew inside a bet")));
        observe();
    }

    // Once a fault is found, yields neither check nor inject again.
    void insideYield()
    {
        if (!m_fault.isEmpty())
            return;
        observe();
        // Injects only from depth 0, 1 or 2, so no event runs deeper than kNestedDepth.
        if (m_depth < kNestedDepth && chance(kYieldChance))
            inject(pickAction());
    }

    // Like a real modal box, only a timer tick can happen inside it, and only 30% of the time.
    Answer insideMessage(MessageStyle style)
    {
        count("message boxes");
        observe();
        if (m_fault.isEmpty() && m_depth < kNestedDepth && chance(30))
            tickOnce();
        // A delete question is answered yes 40% of the time and no otherwise; every other box gets
        // ok. After a yes, m_clearAnswered lets observe() accept the cleared record until the
        // outermost event ends.
        if (style != MessageStyle::deleteQuestion || !chance(40))
            return style == MessageStyle::deleteQuestion ? Answer::no : Answer::ok;
        m_clearAnswered = true;
        return Answer::yes;
    }

    void afterOutermost()
    {
        // Any delete answered during this outermost event stops counting from here.
        m_clearAnswered = false;
        if (!m_fault.isEmpty())
            return;
        Machine& m = machine();
        // After an exit the old game is finished: its store is checked and a new game starts. The
        // other checks are skipped because they concern the old window.
        if (m_rig.exitDone()) {
            checkExit();
            startGame();
            return;
        }
        if (m.phase().running != Phase::Running::nothing || m.phase().exit != Phase::Exit::none)
            fail(QStringLiteral("a spin, a bet or an exit still under way after the outermost event"));
        // The player can always go on: an open gamble shows its panel with the take enabled, and a
        // series total waiting for its collect shows its button unless the payline view is open.
        if (m.gambleOpen() != !ui().pandouble->isHidden())
            fail(QStringLiteral("gamble panel shown: %1, gamble open: %2")
                     .arg(!ui().pandouble->isHidden())
                     .arg(m.gambleOpen()));
        // isEnabledTo ignores the main window's own state, so a modal window over the game does
        // not hide the take.
        if (m.gambleOpen() && !ui().cancelbet->isEnabledTo(&v()))
            fail(QStringLiteral("open gamble without its take"));
        // Checked only while the main window takes input and the back-to-game button is hidden.
        if (m.seriesAwaitsCollect() && v().isEnabled() && !ui().takewin->isEnabled() &&
            ui().Btnreturn2game->isHidden())
            fail(QStringLiteral("a series total waits for a collect that is not offered"));
    }

    // The exit wrote every slot as the identity has it; the next game starts on the same store.
    void checkExit()
    {
        // Runs once for each finished exit, before the next game is built.
        count("exits");
        const Machine& m = machine();
        // The slot in play at the exit is recorded first, so the loop checks it too.
        m_expected[m_seen.slot] = m_seen.balance;
        if (m.gambleOpen() || m.freespinwin() != 0 || m.riskamount() != 0)
            fail(QStringLiteral("coins left on their way after the exit"));
        if (stored(m.currentslot()) != moneyOf(m.record()))
            fail(QStringLiteral("the exit did not store the record"));
        for (auto& [slot, expected] : m_expected)
            if (stored(slot).balance() != expected)
                fail(QStringLiteral("after the exit slot %1 holds balance %2, expected %3")
                         .arg(slot)
                         .arg(stored(slot).balance())
                         .arg(expected));
    }

    // Time passes: every running timer ticks in turn, round after round.
    void timePasses()
    {
        count("times passed");
        // From 2 to 41 rounds.
        const int rounds = 2 + below(40);
        const int games = m_games;
        for (int r = 0; r < rounds && m_fault.isEmpty(); ++r) {
            // Taken once per round: timers started during the round wait for the next round, and
            // timers stopped during it are skipped by the isOn check.
            const std::vector<GameTimer*> on = runningTimers();
            for (GameTimer* t : on) {
                if (!t->isOn() || !m_fault.isEmpty())
                    continue;
                inject({timerName(t), 1, true, {}, [t] { t->tickNow(); }});
                afterOutermost();
                // An exit inside a tick has started a new game, whose timers are not in the list.
                if (m_games != games)
                    return;
            }
        }
    }
    // The running timers in the order forEach visits them.
    std::vector<GameTimer*> runningTimers() const
    {
        std::vector<GameTimer*> on;
        m_rig.vexo->timers().forEach([&on](GameTimer* t) {
            if (t->isOn())
                on.push_back(t);
        });
        return on;
    }
    // Names a timer by its position in forEach order, so kNames must follow that order.
    QString timerName(GameTimer* t)
    {
        static const char* const kNames[] = {
            "tmrshowbuttons", "tmrtick", "tmrautospin", "Timerrespin", "Timerwincounter", "tmrlineflash",
            "Timerscatters",  "Timer4",  "timerwild",   "tmrfrees",    "tmrcoins"};
        int k = 0, found = 0;
        m_rig.timers().forEach([&](GameTimer* each) {
            if (each == t)
                found = k;
            ++k;
        });
        return QStringLiteral("tick ") + QLatin1String(kNames[found]);
    }
    // One random running timer ticks as a nested event; nothing happens when none runs.
    void tickOnce()
    {
        const std::vector<GameTimer*> on = runningTimers();
        if (on.empty())
            return;
        GameTimer* t = on[below(int(on.size()))];
        inject({timerName(t), 1, true, {}, [t] { t->tickNow(); }});
    }

    // A control the player can reach: shown, enabled, and not covered at the place clicked.
    static QPoint clickPoint(QWidget* w)
    {
        if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            return radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio).center();
        }
        return w->rect().center();
    }
    // Hit-tests the click point in the top-level window, so a widget covered by another counts as
    // unreachable. A hit on one of its children counts as reaching it.
    static bool reachable(QWidget* w)
    {
        if (!w || !w->isVisible() || !w->isEnabled())
            return false;
        QWidget* top = w->window();
        QWidget* hit = top->childAt(w->mapTo(top, clickPoint(w)));
        return hit == w || (hit && w->isAncestorOf(hit));
    }
    static void press(QWidget* w) { QTest::mousePress(w, Qt::LeftButton, {}, clickPoint(w)); }
    static void release(QWidget* w) { QTest::mouseRelease(w, Qt::LeftButton, {}, clickPoint(w)); }
    // The QPointer turns null if the press destroyed the widget, so no release goes to a deleted
    // widget.
    static void click(QWidget* w)
    {
        const QPointer<QWidget> target(w);
        press(w);
        // The press may have run a whole spin: the release goes where the pointer still is.
        if (target && target->isVisible())
            release(target);
    }
    // Sends a button-less move straight to the widget, at a point in its own coordinates.
    static void moveOver(QWidget* w, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

    // The target is resolved again at each check and click, since each game builds new widgets.
    void add(const QString& name, int weight, std::function<QWidget*()> target)
    {
        m_actions.push_back(
            {name, weight, false, [target] { return reachable(target()); }, [target] { click(target()); }});
    }
    void add(const QString& name, int weight, std::function<bool()> available, std::function<void()> run)
    {
        m_actions.push_back({name, weight, false, std::move(available), std::move(run)});
    }

    // Only an open options window that is visible and takes input counts.
    FrmVexoOptions* options()
    {
        FrmVexoOptions* w = openers().options();
        return w && !w->closed() && w->isVisible() && w->isEnabled() ? w : nullptr;
    }
    AboutVexo* about()
    {
        AboutVexo* w = openers().aboutWindow();
        return w && w->isVisible() ? w : nullptr;
    }
    VexoPays* pays()
    {
        VexoPays* w = openers().pays();
        return w && w->isVisible() ? w : nullptr;
    }

    void buildActions()
    {
        // Keyboard and pointer actions on the main window need it visible and enabled.
        const auto mainOpen = [this] { return v().isVisible() && v().isEnabled(); };
        for (int k = 1; k <= 6; ++k)
            add(QStringLiteral("bet face %1").arg(k), 60, [this, k] { return ui().pplay[k]; });
        for (int k = 1; k <= 5; ++k)
            add(QStringLiteral("lines %1").arg(k), 20, [this, k] { return ui().payline[k]; });
        add("COINS", 60, [this] { return ui().coinsin; });
        add("NOTES", 30, [this] { return ui().notes; });
        add("AUTO ON", 40, [this] { return ui().autoplayon; });
        add("AUTO OFF", 60, [this] { return ui().autoplayoff; });
        // The heavy weight makes a gamble follow a win almost every time the button can be
        // reached.
        add("GAMBLE", 1000, [this] { return ui().doublebutton; });
        add("red", 300, [this] { return ui().betred; });
        add("black", 300, [this] { return ui().betblack; });
        for (int k = 1; k <= 4; ++k)
            add(QStringLiteral("suit %1").arg(k), 80, [this, k] { return ui().suitbet[k]; });
        add("take the gamble's win", 600, [this] { return ui().cancelbet; });
        add("TAKE WIN", 200, [this] { return ui().takewin; });
        add("OPTIONS", 50, [this] { return ui().btnoptions; });
        add("about", 20, [this] { return ui().about; });
        add("pay table", 20, [this] { return ui().mnuviewpaytable; });
        add("view paylines", 30, [this] { return ui().viewpaylines; });
        add("back to the game", 50, [this] { return ui().Btnreturn2game; });
        add("menu exit", 3, [this] { return ui().xit; });
        add("EXIT GAME", 1, [this] { return ui().Image2; });
        add(
            "menu badge", 40, [this] { return reachable(ui().btnopenmenu); },
            [this] { moveOver(ui().btnopenmenu, ui().btnopenmenu->rect().center()); });
        add(
            "bare window", 30, [this, mainOpen] { return mainOpen() && !m_bare.isNull(); },
            [this] { moveOver(&v(), m_bare); });
        add(
            "payline marker", 60, [this] { return reachable(ui().lin[1]) || reachable(ui().lin[20]); },
            [this] {
                // Picks any of markers 1 to 26, though availability checks only 1 and 20, and
                // moves over it only if that one is reachable.
                QWidget* marker = ui().lin[1 + below(26)];
                if (reachable(marker))
                    moveOver(marker, marker->rect().center());
            });
        add("Space", 120, mainOpen, [this] { QTest::keyClick(&v(), Qt::Key_Space); });
        add("other key", 40, mainOpen, [this] {
            // sizeof minus 1 leaves the terminating null out, so one of the six characters is
            // pressed.
            static const char kKeys[] = "aZ7\r.-";
            QTest::keyClick(&v(), kKeys[below(int(sizeof kKeys) - 1)]);
        });
        // Presses a reachable button without releasing it and queues it for "let go".
        add("hold", 30, mainOpen, [this] {
            std::array<PictureButton*, 8> buttons = {
                ui().pplay[1 + below(6)], ui().payline[1 + below(5)], ui().coinsin,      ui().notes,
                ui().autoplayon,          ui().autoplayoff,           ui().doublebutton, ui().btnoptions};
            PictureButton* b = buttons[below(int(buttons.size()))];
            if (reachable(b)) {
                press(b);
                m_held.push_back(b);
            }
        });
        // Releases held buttons first in, first out, and only those that still exist and are
        // visible.
        add(
            "let go", 30, [this] { return !m_held.empty(); },
            [this] {
                QPointer<QWidget> b = m_held.front();
                m_held.pop_front();
                if (b && b->isVisible())
                    release(b);
            });
        // The hidden bet buttons, pressed from code as autoplay, Space and the series press them.
        add("hidden bet button", 20, mainOpen,
            [this] { m_rig.handle([this, k = 1 + below(6)] { m_rig.spinChain().play_Click(k); }); });
        add(
            "close the window", 1, [this] { return v().isVisible(); }, [this] { v().close(); });
        // Ticks one running timer directly and adds its name to the log line that inject has just
        // written.
        add(
            "tick", 600, [this] { return !runningTimers().empty(); },
            [this] {
                const std::vector<GameTimer*> on = runningTimers();
                GameTimer* t = on[below(int(on.size()))];
                m_log.back() += QStringLiteral(": ") + timerName(t);
                t->tickNow();
            });
        // Marks the action just added as a tick, so it is not counted as a player event.
        m_actions.back().tick = true;

        // The options window.
        add(
            "player slot", 100, [this] { return options(); },
            [this] {
                // Picks one of the six player slots and clicks it only if it can be reached.
                QRadioButton* slot = options()->machine[1 + below(6)];
                if (reachable(slot))
                    click(slot);
            });
        add(
            "option", 80, [this] { return options(); },
            [this] {
                FrmVexoOptions* w = options();
                const std::array<QRadioButton*, 12> buttons = {
                    w->Amtpayout[0], w->Amtpayout[1], w->Amtpayout[2],  w->setspeed[0],
                    w->setspeed[1],  w->setspeed[2],  w->setspeed[3],   w->setspeed[4],
                    w->sounds[1],    w->sounds[2],    w->wincounter[1], w->wincounter[2]};
                // Clicks a random payout, speed, sound or win-counter option, if reachable.
                QRadioButton* b = buttons[below(int(buttons.size()))];
                if (reachable(b))
                    click(b);
            });
        add(
            "name", 30, [this] { return options() && reachable(options()->player1); },
            [this] { enterName(); });
        add(
            "delete player", 20, [this] { return options() && reachable(options()->Btndeletedetails); },
            [this] { click(options()->Btndeletedetails); });
        add(
            "options OK", 30, [this] { return options() && reachable(options()->btnokplayer); },
            [this] { click(options()->btnokplayer); });
        add(
            "screen size", 10, [this] { return options(); },
            [this] {
                // Either screen size at even odds.
                QWidget* b =
                    chance(50) ? static_cast<QWidget*>(options()->cmdlargescreen) : options()->cmdorigonal;
                if (reachable(b))
                    click(b);
            });
        add(
            "close options", 20, [this] { return options(); }, [this] { options()->close(); });

        // About and the pay table.
        add(
            "About OK", 30, [this] { return about() && reachable(about()->cmdok); },
            [this] { click(about()->cmdok); });
        add(
            "maker's site", 10, [this] { return about() && reachable(about()->cmdtarvik); },
            [this] { click(about()->cmdtarvik); });
        add(
            "About Escape", 10, [this] { return about(); },
            [this] { QTest::keyClick(about(), Qt::Key_Escape); });
        add(
            "close About", 10, [this] { return about(); }, [this] { about()->close(); });
        add(
            "pay table CLOSE", 30, [this] { return pays() && reachable(pays()->btnunloadpays); },
            [this] { click(pays()->btnunloadpays); });
        add(
            "close pay table", 10, [this] { return pays(); }, [this] { pays()->close(); });
    }

    void enterName()
    {
        // Pieces mixing markup-like text, whitespace, control characters and non-ASCII characters.
        static const char* const kPieces[] = {"Ann",           "&",  "[*]", "é",   ";",          "=",
                                              "[player2]",     " ",  "\t",  "\n",  "漢字",       "🎰",
                                              "abcdefghijklm", "\"", "\\",  "%20", "@Variant(x)"};
        QString name;
        // From 0 to 3 pieces, so the name may be empty.
        for (int n = below(4); n > 0; --n)
            name += QString::fromUtf8(kPieces[below(int(std::size(kPieces)))]);
        QLineEdit* box = options()->player1;
        // Half the time the name is pasted whole through the clipboard. Otherwise only printable
        // ASCII is typed, so non-ASCII characters and control characters are left out.
        if (chance(50)) {
            QGuiApplication::clipboard()->setText(name);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
            for (const QChar c : name)
                if (c.unicode() >= 32 && c.unicode() < 127)
                    QTest::keyClick(box, char(c.unicode()));
        }
        // The typing may have closed the options window or turned it off, so it is looked up
        // again.
        if (options())
            QTest::keyClick(options()->player1, Qt::Key_Return);
    }

    // A weighted pick among the actions available now, which needs at least one. With weights 60,
    // 20 and 600, total is 680: r = 70 passes the first (70 - 60 = 10) and picks the second, since
    // 10 < 20.
    const Action& pickAction()
    {
        int total = 0;
        m_available.clear();
        for (const Action& a : m_actions)
            if (a.available()) {
                m_available.push_back(&a);
                total += a.weight;
            }
        int r = below(total);
        for (const Action* a : m_available) {
            if (r < a->weight)
                return *a;
            r -= a->weight;
        }
        // Not reached while every weight is positive, since r stays below the total.
        return *m_available.back();
    }

    // The state at the last observation, from which observe() judges the next change.
    struct Seen {
        QString slot;
        qint64 balance = 0;
        bool gambleOpen = false;
        // The amount risked when the current gamble opened; 0 when no gamble is open.
        qint32 stake = 0;
        bool series = false;
        Phase::Running running = Phase::Running::nothing;
        bool exitAsked = false;
    };

    std::mt19937_64 m_pick;
    StormRng m_rng;
    StormMessages m_messages;
    Rig m_rig;
    Ports m_ports;

    std::vector<Action> m_actions;
    // Reused at every pick. It points into m_actions, which does not change after buildActions.
    std::vector<const Action*> m_available;
    // Pressed buttons waiting to be released, oldest first. Each turns null if its widget is
    // destroyed.
    std::deque<QPointer<QWidget>> m_held;
    QPoint m_bare;

    std::map<QString, qint64> m_expected; // by slot: the balance the slot was left with
    Seen m_seen;
    // Set once a delete question gets yes and cleared after each outermost event.
    bool m_clearAnswered = false;

    // 0 between outermost events; 1 during one; higher inside yields and boxes.
    int m_depth = 0;
    int m_events = 0; // outermost ones
    int m_playerEvents = 0;
    int m_nested = 0;
    int m_games = 0;
    std::map<QString, int> m_counts;
    std::deque<QString> m_log;
    QString m_fault;
};

} // namespace

void TestStorm::storm_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("events");
    // A value that is not a number reads as 0, which runs no player events.
    const int events = qEnvironmentVariableIsSet("VEXO_STORM_EVENTS")
                           ? qEnvironmentVariableIntValue("VEXO_STORM_EVENTS")
                           : kDefaultEvents;
    if (qEnvironmentVariableIsSet("VEXO_STORM_SEED")) {
        const quint64 seed = qgetenv("VEXO_STORM_SEED").toULongLong();
        QTest::addRow("seed %llu", seed) << seed << events;
        return;
    }
    // Three fixed seeds when none is given.
    for (quint64 seed : {1u, 2u, 3u})
        QTest::addRow("seed %llu", seed) << seed << events;
}

void TestStorm::storm()
{
    QFETCH(quint64, seed);
    QFETCH(int, events);
    qInfo("storm seed %llu, %d events (replay: VEXO_STORM_SEED=%llu)", seed, events, seed);
    // The handler is installed only for this run. The scope guard restores the previous one even
    // when QVERIFY2 returns early.
    g_passOn = qInstallMessageHandler(quietOnDroppedEvents);
    const auto restore = qScopeGuard([] { qInstallMessageHandler(g_passOn); });
    Storm storm(seed);
    const bool held = storm.run(events);
    qInfo("%s", qPrintable(storm.summary()));
    // The event log is printed only on a fault, before the fault itself fails the test.
    if (!held)
        qInfo("%s", qPrintable(storm.report()));
    QVERIFY2(held, qPrintable(storm.fault()));
}

QTEST_MAIN(TestStorm)
#include "tst_storm.moc"
