#pragma once

// Fakes of the platform ports.

#include "common/ports.h"
#include "soundnames.h"

#include <QList>
#include <QMap>
#include <QString>

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

namespace vexo::test {

// One thing the sound output was told: a sound played once or looped, or a stop (Sound::none). A sound
// alone stands for one played once, so that expectations read as lists of sounds.
struct Played {
    Played(Sound sound, bool looped = false) : sound(sound), looped(looped) {}
    bool operator==(const Played&) const = default;

    Sound sound;
    bool looped;
};

inline Played looped(Sound sound)
{
    return Played(sound, true);
}

// "Sound::freeSpinMusic (127), looped"; QTest names what was played in a failed comparison by it.
inline QByteArray soundName(const Played& played)
{
    return vexo::soundName(played.sound) + (played.looped ? ", looped" : "");
}

inline char* toString(const Played& played)
{
    return qstrdup(soundName(played).constData());
}

// Records what was played, in order.
class FakeSound final : public SoundPort {
public:
    void load(int id, const QByteArray& wave) override { loaded.push_back({id, wave.size()}); }
    void play(int id) override { played.append(Played(static_cast<Sound>(id))); }
    void playLooped(int id) override { played.append(looped(static_cast<Sound>(id))); }
    void stop() override { played.append(Played(Sound::none)); }
    // How often exactly this was played: count(Sound::bet) counts the bet played once, not looped.
    int count(const Played& what) const { return static_cast<int>(played.count(what)); }

    std::vector<std::pair<int, qsizetype>> loaded;
    QList<Played> played;
};

class MemoryStore final : public SettingsStore {
public:
    QString read(const QString& section, const QString& key) override
    {
        return values.value(section + '/' + key);
    }
    void write(const QString& section, const QString& key, const QString& text) override
    {
        values.insert(section + '/' + key, text);
        writes.push_back(section + '/' + key);
    }
    bool sync() override
    {
        ++syncs;
        return syncSucceeds;
    }

    QMap<QString, QString> values;
    std::vector<QString> writes;
    int syncs = 0;
    bool syncSucceeds = true;
};

class FakeDisplay final : public DisplayMode {
public:
    QSize screenSize() const override { return size; }
    void change(int width, int height) override { changes.push_back(QSize(width, height)); }
    void restore() override { ++restores; }

    QSize size{800, 600};
    std::vector<QSize> changes;
    int restores = 0;
};

class FakeLink final : public LinkOpener {
public:
    bool open(const QString& link, int* lastError) override
    {
        opened.push_back(link);
        if (!succeeds && lastError)
            *lastError = error;
        return succeeds;
    }

    bool succeeds = true;
    int error = 2;
    std::vector<QString> opened;
};

class FakeSleeper final : public Sleeper {
public:
    void sleep(int ms) override
    {
        ++calls;
        total += ms;
        pauses.push_back(ms);
    }

    int calls = 0;
    long long total = 0;
    std::vector<int> pauses;
};

// Counts yields and can run a scripted action inside a chosen one, as if an event arrived there.
class ScriptedYielder final : public Yielder {
public:
    void yield() override
    {
        ++count;
        if (!actions.empty() && actions.front().first <= count) {
            auto action = std::move(actions.front().second);
            actions.pop_front();
            action();
        }
        if (everyYield)
            everyYield();
    }
    // Runs action inside the n-th yield from now.
    void at(int n, std::function<void()> action) { actions.push_back({count + n, std::move(action)}); }

    int count = 0;
    std::deque<std::pair<int, std::function<void()>>> actions;
    std::function<void()> everyYield;
};

// Hands out scripted draws; when the script runs dry it answers `fallback` (clamped to 1..n).
class ScriptedRng final : public Rng {
public:
    int draw(int n) override
    {
        draws.push_back(n);
        int value = fallback;
        if (!script.empty()) {
            value = script.front();
            script.pop_front();
        }
        return std::clamp(value, 1, std::max(n, 1));
    }
    void push(std::initializer_list<int> values) { script.insert(script.end(), values); }

    std::deque<int> script;
    std::vector<int> draws;
    int fallback = 1;
};

class FakeMessages final : public MessageBox {
public:
    struct Shown {
        QString text;
        int style;
        QString title;
    };
    // Answers `answer`, unless whileShown, run as if the box were open, dismissed it.
    Answer show(const QString& text, MessageStyle style, const QString& title) override
    {
        shown.push_back({text, static_cast<int>(style), title});
        m_open = true;
        m_dismissed = false;
        if (whileShown)
            std::exchange(whileShown, nullptr)();
        m_open = false;
        if (m_dismissed)
            return style == MessageStyle::deleteQuestion ? Answer::no : Answer::ok;
        return answer;
    }
    void dismiss() override
    {
        ++dismissals;
        m_dismissed = m_open;
    }

    Answer answer = Answer::ok;
    std::vector<Shown> shown;
    std::function<void()> whileShown;
    int dismissals = 0;

private:
    bool m_open = false;
    bool m_dismissed = false;
};

} // namespace vexo::test
