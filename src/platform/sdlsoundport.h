#pragma once

#include "common/ports.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

struct Mix_Chunk;

namespace vexo {

// One SDL_mixer channel playing WAVE images held in memory. The SDL libraries are loaded, the audio device
// is opened and the images are converted to its format on a worker thread that open() starts, once the
// window is on screen: none of it holds up the start. A sound asked for before it is ready plays as soon
// as it is, unless a newer one came first. Without the libraries or an audio device the game is silent.
class SdlSoundPort final : public SoundPort {
public:
    SdlSoundPort();
    ~SdlSoundPort() override;

    // Starts the worker; images handed over before wait for it.
    void open();

    void load(int id, const QByteArray& wave) override;
    void play(int id) override;
    void playLooped(int id) override;
    void stop() override;

private:
    struct Mixer;
    struct Request {
        int id = 0;
        int loops = 0;
    };

    void work();
    // With m_mutex held; by value, as the request may be the one waiting, which it clears.
    void start(Request request);

    std::unique_ptr<Mixer> m_mixer; // its functions, once loaded
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::pair<int, QByteArray>> m_queue;
    std::map<int, Mix_Chunk*> m_chunks;
    Request m_pending; // id 0: nothing waits
    bool m_open = false;
    bool m_quit = false;
    std::thread m_worker;
};

} // namespace vexo
