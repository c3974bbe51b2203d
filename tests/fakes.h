#pragma once

// A rig that builds the real main window on fakes of the platform ports.

#include "app/vexoapp.h"
#include "common/paytable.h"
#include "fakeports.h"
#include "game/vexo.h"

#include <memory>

namespace vexo::test {

// The real main window on fake ports.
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
};

// Puts the machine where a test needs it through the machine's own operations, as the window's spins
// would, without showing it. A paid spin at the stake in force that won `win` (and stands), its win on
// offer to the gamble.
inline void stagePaidSpin(Machine& m, ScriptedRng& rng, qint32 win)
{
    m.beginSpin();
    rng.push({1});
    m.bookPaidSpin(win, rng);
    m.creditWin();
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

// Stops that show no special and no win with 25 lines (scripted draws for one quiet spin).
inline constexpr std::array<int, 5> kQuietStops = {1, 3, 2, 1, 1};

} // namespace vexo::test
