#pragma once

// Every effect the game has outside its own windows goes through one of these small interfaces:
// the real backends live in src/platform, the tests use fakes.

#include <QByteArray>
#include <QSize>
#include <QString>

namespace vexo {

class SoundPort {
public:
    virtual ~SoundPort() = default;
    // Hands over a whole WAVE image once, at start-up; an empty or unusable image stays silent.
    virtual void load(int id, const QByteArray& wave) = 0;
    // One channel: a new sound, the same one included, cuts off the one that plays.
    virtual void play(int id) = 0;
    virtual void playLooped(int id) = 0;
    virtual void stop() = 0;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or an empty text when the key is missing.
    virtual QString read(const QString& section, const QString& key) = 0;
    virtual void write(const QString& section, const QString& key, const QString& text) = 0;
    // Puts what was written on disk; false when the store could not do so.
    virtual bool sync() = 0;
    // What kept the last sync that failed from putting the records on disk, as the log says it.
    virtual QString saveObstacle() const { return QStringLiteral("the settings file is not writable"); }
    // True when the store found a file far too large to hold the records and read none of it: the game
    // starts from fresh records.
    virtual bool recordsUnread() const { return false; }
    // The name of a copy of the file, as it was, that the store made since it was last asked (a save that
    // found lines it could not read keeps them there); empty when it made none.
    virtual QString takeCopyKeptAside() { return {}; }
};

class DisplayMode {
public:
    virtual ~DisplayMode() = default;
    // The size in pixels of the screen that shows the game.
    virtual QSize screenSize() const = 0;
    // Asks for width x height; a refused change leaves the screen as it was.
    virtual void change(int width, int height) = 0;
    // Returns the screen to the user's own mode.
    virtual void restore() = 0;
};

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Opens the address in the user's browser; on failure reports the system's error code.
    virtual bool open(const QString& link, int* lastError) = 0;
};

class Sleeper {
public:
    virtual ~Sleeper() = default;
    virtual void sleep(int ms) = 0;
    // The deadline form, with which animation frames are paced: a monotonic clock in nanoseconds and a
    // sleep until a time on it (none once the time has passed). A sleeper that keeps no clock answers -1,
    // and paced pauses then take their nominal length through sleep().
    virtual qint64 nowNs() { return -1; }
    virtual void sleepUntilNs(qint64 deadline) { Q_UNUSED(deadline); }
};

class Yielder {
public:
    virtual ~Yielder() = default;
    // Lets the pending window events and timer ticks run, each to its end.
    virtual void yield() = 0;
};

class Rng {
public:
    virtual ~Rng() = default;
    // A whole number from 1 to n, each equally likely.
    virtual int draw(int n) = 0;
};

// The answers of a message box, as its caller tests them.
enum class Answer { ok = 1, yes = 6, no = 7 };

// The kinds of message box the game shows, by their style numbers.
enum class MessageStyle {
    okOnly = 0,
    information = 64,    // information icon, OK
    deleteQuestion = 276 // Yes and No with a critical icon, No the default
};

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // Modal: other events run while it is open.
    virtual Answer show(const QString& text, MessageStyle style, const QString& title) = 0;
    // Closes every box that is open with the answer that changes nothing: OK, or No where Yes and No
    // are asked.
    virtual void dismiss() = 0;
};

struct Ports {
    SoundPort& sound;
    SettingsStore& store;
    DisplayMode& display;
    LinkOpener& link;
    Sleeper& sleeper;
    Yielder& yielder;
    Rng& rng;
    MessageBox& messages;
};

} // namespace vexo
