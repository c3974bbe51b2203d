#pragma once

#include <QObject>

#include <functional>
#include <type_traits>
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

    // Runs handler through the entry on every emission of signal, for as long as context lives; a handler
    // that takes arguments gets the signal's.
    template <typename Sender, typename Signal, typename Handler>
    void connect(Sender* sender, Signal signal, const QObject* context, Handler handler)
    {
        if constexpr (std::is_invocable_v<Handler>)
            QObject::connect(sender, signal, context, [this, handler] { handle(handler); });
        else
            QObject::connect(sender, signal, context,
                             [this, handler](auto... args) { handle([&] { handler(args...); }); });
    }

private:
    std::function<void()> m_afterOutermost;
    int m_depth = 0;
};

// The connections of one part of the game to signals of the controls and timers it works on: each runs
// its handler through the entry, for as long as the part lives.
class EntryConnections {
public:
    explicit EntryConnections(EventEntry& entry) : m_entry(entry) {}

    template <typename Sender, typename Signal, typename Handler>
    void on(Sender* sender, Signal signal, Handler handler)
    {
        m_entry.connect(sender, signal, &m_context, std::move(handler));
    }

private:
    EventEntry& m_entry;
    QObject m_context;
};

} // namespace vexo
