#pragma once

#include "common/ports.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

struct Mix_Chunk;

namespace vexo {

// One SDL_mixer channel playing WAVE images held in memory. Everything SDL does happens on a worker thread
// that open() starts once the window is on screen: loading the libraries, opening the audio device and
// converting each image to the device's format the first time it is played. A sound asked for before it
// is ready plays as soon as it is, unless a newer one came first. The device is closed when nothing has
// played for a moment (SDL would otherwise wake many times a second to mix silence) and opened again for
// the next sound. Without the libraries or an audio device the game is silent, and says why in the log
// (category vavur_vexo.sound).
class SdlSoundPort final : public SoundPort {
public:
    // Sounds follow one another closely while the game is played: the device stays open that long after
    // the last one ends, and closes only when the game is left alone.
    static constexpr std::chrono::seconds kQuietBeforeClose{2};

    SdlSoundPort();
    ~SdlSoundPort() override;

    // Starts the worker; images handed over before wait for it.
    void open();
    // Waits until the worker has tried the device: whether it could be opened.
    bool waitUntilOpened();

    void load(int id, const QByteArray& wave) override;
    void play(int id) override;
    void playLooped(int id) override;
    void stop() override;

private:
    struct Mixer;
    using Clock = std::chrono::steady_clock;
    enum class Device { untried, usable, missing };
    struct Command {
        enum class Kind { none, play, stop } kind = Kind::none;
        int id = 0;
        int loops = 0;
    };

    void ask(const Command& command);
    void work();
    // On the worker; each returns when the device may close if nothing plays then (never: the clock's end).
    Clock::time_point run(const Command& command);
    bool openDevice();
    void closeDevice();
    Mix_Chunk* chunk(int id);

    std::unique_ptr<Mixer> m_mixer; // its functions, once loaded
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_tried;
    std::map<int, QByteArray> m_waves;
    Command m_command; // the newest, not yet run
    Device m_device = Device::untried;
    bool m_quit = false;
    std::thread m_worker;

    // The worker's own until it ends.
    std::map<int, Mix_Chunk*> m_chunks; // converted to m_format
    bool m_open = false;
    bool m_openFailureLogged = false;
    int m_frequency = 0;
    int m_bytesPerFrame = 0;
    quint16 m_format = 0;
};

} // namespace vexo
