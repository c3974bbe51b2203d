#pragma once

namespace vexo {

// The phase of play. What the player is in (the base game, a series of free spins, the gamble), what
// runs inside it right now (a spin, a gamble bet) and how far an exit has come are one state: each
// guard of the machine is a function of it.
struct Phase {
    enum class Play { idle, seriesRunning, seriesAwaitsCollect, gambleOpen };
    enum class Running { nothing, spin, gambleBet };
    enum class Exit { none, asked, running, done };

    Play play = Play::idle;
    Running running = Running::nothing;
    Exit exit = Exit::none;

    bool spinRunning() const { return running == Running::spin; }
    bool betRunning() const { return running == Running::gambleBet; }
    bool gambleOpen() const { return play == Play::gambleOpen; }
    bool freespinmode() const { return play == Play::seriesRunning; }
    bool seriesAwaitsCollect() const { return play == Play::seriesAwaitsCollect; }
    bool exitAsked() const { return exit != Exit::none; }
    // A new spin, bet or entry may start: nothing runs and no exit is on its way.
    bool quiet() const { return running == Running::nothing && exit == Exit::none; }
};

} // namespace vexo
