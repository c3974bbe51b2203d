#include "sdlsoundport.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace vexo {
namespace {
constexpr int kChannel = 0;
constexpr int kLastSoundGraceMs = 300;
} // namespace

// SDL frees its per-thread data (the error text) by itself only on threads it created.
SdlSoundPort::SdlSoundPort()
    : m_worker([this] {
          work();
          SDL_TLSCleanup();
      })
{
}

SdlSoundPort::~SdlSoundPort()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    m_worker.join();
    if (m_open) {
        // Let a short last sound (the exit click) finish instead of cutting it off.
        for (int waited = 0; Mix_Playing(kChannel) && waited < kLastSoundGraceMs; waited += 10)
            SDL_Delay(10);
        Mix_HaltChannel(-1);
        for (auto& [id, chunk] : m_chunks)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    // Also closes the session bus connection SDL opened at its start, with or without a device.
    SDL_Quit();
}

void SdlSoundPort::work()
{
    bool open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (open && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open = false;
    }
    if (open)
        Mix_AllocateChannels(1);
    {
        const std::lock_guard lock(m_mutex);
        m_open = open;
        if (!open)
            return;
    }
    for (;;) {
        std::pair<int, QByteArray> image;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_quit || !m_queue.empty(); });
            if (m_quit)
                return;
            image = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // Converting to the device's format is the slow part: done without holding the lock.
        const QByteArray& bytes = image.second;
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk)
            continue;
        const std::lock_guard lock(m_mutex);
        m_chunks[image.first] = chunk;
        if (m_pending.id == image.first) {
            start(m_pending);
            m_pending = {};
        }
    }
}

void SdlSoundPort::load(int id, const QByteArray& wave)
{
    if (wave.isEmpty())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_queue.emplace_back(id, wave);
    }
    m_wake.notify_one();
}

void SdlSoundPort::play(int id)
{
    const std::lock_guard lock(m_mutex);
    start({id, 0});
}

void SdlSoundPort::playLooped(int id)
{
    const std::lock_guard lock(m_mutex);
    start({id, -1});
}

void SdlSoundPort::stop()
{
    const std::lock_guard lock(m_mutex);
    m_pending = {};
    if (m_open)
        Mix_HaltChannel(kChannel);
}

void SdlSoundPort::start(const Request& request)
{
    m_pending = {};
    const auto found = m_chunks.find(request.id);
    if (found == m_chunks.end()) {
        // Not converted yet (or no device yet): the newest request waits for it.
        m_pending = request;
        if (m_open)
            Mix_HaltChannel(kChannel);
        return;
    }
    Mix_HaltChannel(kChannel);
    Mix_PlayChannel(kChannel, found->second, request.loops);
}

} // namespace vexo
