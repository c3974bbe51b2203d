#pragma once

// A rig that builds the real game on fakes of the platform ports, and the parts of it that tests
// press and look at.

#include "app/vexoapp.h"
#include "common/paytable.h"
#include "fakeports.h"
#include "gamble/gamble.h"
#include "game/autoplay.h"
#include "game/freespins.h"
#include "game/keyboard.h"
#include "game/linesandbets.h"
#include "game/pacer.h"
#include "game/restclock.h"
#include "game/spinchain.h"
#include "game/vexo.h"

#include <memory>

namespace vexo::test {

using Stops = std::array<int, 5>;

// Stops that show no special and no win with 25 lines (scripted draws for one quiet spin).
inline constexpr Stops kQuietStops = {1, 3, 2, 1, 1};

// The real game on fake ports.
struct Rig {
    FakeSound sound;
    MemoryStore store;
    FakeDisplay display;
    FakeLink link;
    FakeSleeper sleeper;
    ScriptedYielder yielder;
    ScriptedRng rng;
    FakeMessages messages;
    Ports ports{sound, store, display, link, sleeper, yielder, rng, messages};
    std::unique_ptr<VexoApp> app;
    Vexo* vexo = nullptr;

    // Assembles the game on these ports, or on others, without starting it.
    Vexo& build() { return build(ports); }
    Vexo& build(const Ports& withPorts)
    {
        app = std::make_unique<VexoApp>(withPorts);
        vexo = &app->window();
        return *vexo;
    }
    // Assembles the game and runs its start-up.
    Vexo& start()
    {
        build();
        app->start();
        return *vexo;
    }
    void storeRecord(const QString& key, const QString& value, const QString& slot = QStringLiteral("1"))
    {
        store.values.insert(QStringLiteral("player") + slot + '/' + key, value);
    }

    // The parts of the game.
    Vexo& window() { return *vexo; }
    Machine& machine() { return app->machine(); }
    VexoControls& ui() { return vexo->controls(); }
    const VexoTimers& timers() { return vexo->timers(); }
    PaylineSegments& segments() { return vexo->segments(); }
    const VexoPictures& pictures() { return vexo->pictures(); }
    SpinChain& spinChain() { return app->spin(); }
    const SpinResult& result() { return app->spin().result(); }
    SpinWatchers& watchers() { return app->watchers(); }
    FreeSpins& freeSpins() { return app->freeSpins(); }
    Autoplay& autoplay() { return app->autoplay(); }
    RestClock& restClock() { return app->restClock(); }
    Keyboard& keyboard() { return app->keyboard(); }
    LinesAndBets& linesAndBets() { return app->linesAndBets(); }
    Gamble& gamble() { return app->gamble(); }
    Pacer& pacer() { return app->pacer(); }
    bool exitDone() { return machine().phase().exit == Phase::Exit::done; }

    // Runs a handler as the game's own events run.
    template <typename F> void handle(F&& handler) { app->handle(std::forward<F>(handler)); }
    // A timer's ticks, as the event loop delivers them while it is on.
    void tick(GameTimer* timer, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            handle([timer] { timer->tickNow(); });
    }
    // The draws of one spin: the five stops and the payout draw.
    void script(const Stops& stops = kQuietStops, int payout = 1)
    {
        rng.push({stops[0], stops[1], stops[2], stops[3], stops[4], payout});
    }
    // A press of hidden bet button k, as a bet face, the keyboard or autoplay presses it.
    void press(int k)
    {
        handle([this, k] { spinChain().play_Click(k); });
    }
};

// The game started with a player at the machine: sound on, a credit, and the count-up and the autoplay
// notice as asked.
struct Game : Rig {
    struct Player {
        qint32 bank = 10000;
        bool sound = true;
        bool countUp = false;
        bool noticeSeen = false;
    };
    explicit Game(const Player& player)
    {
        seat(player);
        start();
    }
    explicit Game(qint32 bank = 10000) : Game(Player{bank}) {}

    void seat(const Player& player)
    {
        storeRecord(QStringLiteral("bank"), QString::number(player.bank));
        storeRecord(QStringLiteral("soundonoff"), player.sound ? QStringLiteral("-1") : QStringLiteral("0"));
        if (player.countUp)
            storeRecord(QStringLiteral("winroll"), QStringLiteral("1"));
        if (player.noticeSeen)
            store.values.insert(QStringLiteral("notice/autoplay"), QStringLiteral("-1"));
    }
    Vexo& v() { return *vexo; }
};

// Puts the machine where a test needs it through the machine's own operations, as the window's spins
// would, without showing it. A paid spin at the stake in force that won `win` (and stands), its win on
// offer to the gamble.
inline void stagePaidSpin(Machine& m, ScriptedRng& rng, qint32 win)
{
    m.beginSpin();
    rng.push({1});
    m.bookPaidSpin(win, rng);
    m.offerGamble();
    m.endSpin();
}

// A free spin of the series under way that won `win` times `multiplier`.
inline void stageFreeSpin(Machine& m, ScriptedRng& rng, qint32 win, qint16 multiplier = 1)
{
    m.beginSpin();
    rng.push({1});
    m.bookFreeSpin(win, multiplier, rng);
    m.countFreeSpin();
    m.endSpin();
}

// A paid spin with three specials that won `awardWin`, then `freeSpins` free spins that won `eachWin`
// each; as many as the series holds end it, and its total waits for the collect.
inline void stageSeries(Machine& m, ScriptedRng& rng, qint32 awardWin, int freeSpins, qint32 eachWin = 0)
{
    m.beginSpin();
    rng.push({1});
    m.bookPaidSpin(awardWin, rng);
    m.awardSeries(3);
    m.countFreeSpin();
    m.endSpin();
    for (int n = 0; n < freeSpins && m.freespinmode(); ++n)
        stageFreeSpin(m, rng, eachWin);
}

} // namespace vexo::test
