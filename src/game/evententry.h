#pragma once

#include <QObject>

#include <functional>
#include <utility>

namespace vexo {

// Every event of the game's windows and timers enters through here. A handler that runs inside
// another's yield runs to its end first; once the outermost handler has ended, whatever waited for it
// (an exit asked for meanwhile) runs.
class EventEntry {
public:
    explicit EventEntry(std::function<void()> afterOutermost) : m_afterOutermost(std::move(afterOutermost)) {}

    template <typename F> void handle(F&& handler)
    {
        ++m_depth;
        std::forward<F>(handler)();
        if (--m_depth == 0)
            m_afterOutermost();
    }
    // How many handlers are under way, the outermost included.
    int depth() const { return m_depth; }

    // Runs handler through the entry on every emission of signal, for as long as context lives.
    template <typename Sender, typename Signal, typename Handler>
    void connect(Sender* sender, Signal signal, const QObject* context, Handler handler)
    {
        QObject::connect(sender, signal, context, [this, handler] { handle(handler); });
    }

private:
    std::function<void()> m_afterOutermost;
    int m_depth = 0;
};

} // namespace vexo
