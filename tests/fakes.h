#pragma once

// A rig that builds the real main window on fakes of the platform ports.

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
    std::unique_ptr<Vexo> vexo;

    // Creates the window and runs its start-up.
    Vexo& start()
    {
        vexo = std::make_unique<Vexo>(ports);
        vexo->Form_Load();
        return *vexo;
    }
    void storeRecord(const QString& key, const QString& value, const QString& slot = QStringLiteral("1"))
    {
        store.values.insert(QStringLiteral("player") + slot + '/' + key, value);
    }
};

// Stops that show no special and no win with 25 lines (scripted draws for one quiet spin).
inline constexpr std::array<int, 5> kQuietStops = {1, 3, 2, 1, 1};

} // namespace vexo::test
