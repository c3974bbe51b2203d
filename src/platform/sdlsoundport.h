#pragma once

#include "common/ports.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

struct Mix_Chunk;

namespace vexo {

// One SDL_mixer channel playing WAVE images held in memory. Opening the audio device and converting
// the images to its format happen on a worker thread, so that neither holds up the window's start;
// a sound asked for before it is ready plays as soon as it is, unless a newer one came first.
// Without an audio device the game is silent.
class SdlSoundPort final : public SoundPort {
public:
    SdlSoundPort();
    ~SdlSoundPort() override;

    void load(int id, const QByteArray& wave) override;
    void play(int id) override;
    void playLooped(int id) override;
    void stop() override;

private:
    struct Request {
        int id = 0;
        int loops = 0;
    };

    void work();
    void start(const Request& request); // with m_mutex held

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
