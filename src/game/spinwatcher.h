#pragma once

#include "common/spinresult.h"

#include <functional>
#include <vector>

namespace vexo {

// What the parts that watch the game hear of it: the moments of a spin and of a series, and the parts
// that take the window over for a while. Each watcher keeps its own counters, and its own timer where it
// has one, and decides by its own rules, from the result it is given, what each moment means for it; none
// of them writes another's. Where one needs another's changed, it asks the owner: autoplay and the series,
// which press spins for the player, set the rest clock back as they press, and take the keys from the
// keyboard and give them back.
class SpinWatcher {
public:
    // Who takes the window over from the show of a result, until it gives it back.
    enum class Pause { paylineView, gamble };

    virtual ~SpinWatcher() = default;

    // A paid spin is pressed, before its credit check: the show of the last result starts again from its
    // beginning, the more so when the spin goes ahead.
    virtual void paidSpinPressed() {}
    // A spin locks the inputs: the show of the last result stops.
    virtual void showStopped() {}
    // The reels are reset for a new draw: the last result is gone.
    virtual void reelsReset() {}
    // The reels have come to rest on the result.
    virtual void reelsStopped() {}
    // A result stands, and its show begins.
    virtual void resultShown(const SpinResult&) {}
    // A spin has ended with its win booked: into the credit, or into the total of a series that goes on.
    virtual void spinEnded() {}
    // A spin gives the inputs back; its loop over the line markers has run.
    virtual void spinUnlocked() {}

    // A series of free spins is awarded, or more spins are added to it.
    virtual void seriesAwarded() {}
    // The last spin of a series has ended.
    virtual void seriesEnded() {}
    // A series' total has gone into the credit.
    virtual void seriesCollected() {}

    // The payline view or the gamble takes the window over, and gives it back.
    virtual void showPaused(Pause) {}
    virtual void showResumed(Pause) {}
    // The payline view has put the reels and their boxes away.
    virtual void reelsPutAway() {}

    // The lines played are chosen again, and the markers repainted.
    virtual void linesChosen() {}
    // A coin insertion moves on by a step.
    virtual void coinsDropping() {}
    // Coins or a note have gone into the credit.
    virtual void creditInserted() {}
};

// Tells every watcher, in the order they were added, and keeps the result on show for them to read
// between the moments.
class SpinWatchers final : public SpinWatcher {
public:
    void add(SpinWatcher& watcher) { m_watchers.push_back(watcher); }

    // Empty from a reset of the reels until a result is shown.
    const SpinResult& shown() const { return m_shown; }

    void paidSpinPressed() override { tell(&SpinWatcher::paidSpinPressed); }
    void showStopped() override { tell(&SpinWatcher::showStopped); }
    void reelsReset() override
    {
        m_shown = {};
        tell(&SpinWatcher::reelsReset);
    }
    void reelsStopped() override { tell(&SpinWatcher::reelsStopped); }
    void resultShown(const SpinResult& result) override
    {
        m_shown = result;
        tell(&SpinWatcher::resultShown, m_shown);
    }
    void spinEnded() override { tell(&SpinWatcher::spinEnded); }
    void spinUnlocked() override { tell(&SpinWatcher::spinUnlocked); }
    void seriesAwarded() override { tell(&SpinWatcher::seriesAwarded); }
    void seriesEnded() override { tell(&SpinWatcher::seriesEnded); }
    void seriesCollected() override { tell(&SpinWatcher::seriesCollected); }
    void showPaused(Pause by) override { tell(&SpinWatcher::showPaused, by); }
    void showResumed(Pause by) override { tell(&SpinWatcher::showResumed, by); }
    void reelsPutAway() override { tell(&SpinWatcher::reelsPutAway); }
    void linesChosen() override { tell(&SpinWatcher::linesChosen); }
    void coinsDropping() override { tell(&SpinWatcher::coinsDropping); }
    void creditInserted() override { tell(&SpinWatcher::creditInserted); }

private:
    template <typename... Args, typename... Values>
    void tell(void (SpinWatcher::*moment)(Args...), const Values&... values)
    {
        for (SpinWatcher& w : m_watchers)
            (w.*moment)(values...);
    }

    std::vector<std::reference_wrapper<SpinWatcher>> m_watchers;
    SpinResult m_shown;
};

} // namespace vexo
