#pragma once

#include <functional>
#include <vector>

namespace vexo {

struct SpinResult;

// What the parts that show a spin's result hear of the spin chain. Each keeps the counters of its own
// show and starts them afresh here; none of them writes another's.
class SpinWatcher {
public:
    virtual ~SpinWatcher() = default;

    // A paid spin is pressed, before its credit check: the show of the last result starts again from its
    // beginning, the more so when the spin goes ahead.
    virtual void paidSpinPressed() {}
    // The reels are reset for a new draw: the last result is gone.
    virtual void reelsReset() {}
    // A result stands, and its show begins.
    virtual void resultShown(const SpinResult&) {}
};

// Tells every watcher, in the order they were added.
class SpinWatchers final : public SpinWatcher {
public:
    void add(SpinWatcher& watcher) { m_watchers.push_back(watcher); }

    void paidSpinPressed() override
    {
        for (SpinWatcher& w : m_watchers)
            w.paidSpinPressed();
    }
    void reelsReset() override
    {
        for (SpinWatcher& w : m_watchers)
            w.reelsReset();
    }
    void resultShown(const SpinResult& result) override
    {
        for (SpinWatcher& w : m_watchers)
            w.resultShown(result);
    }

private:
    std::vector<std::reference_wrapper<SpinWatcher>> m_watchers;
};

} // namespace vexo
