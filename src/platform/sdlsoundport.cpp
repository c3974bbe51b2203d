#include "sdlsoundport.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

namespace vexo {
namespace {
constexpr int kChannel = 0;
constexpr int kLastSoundGraceMs = 300;
} // namespace

// The SDL and SDL_mixer functions the port uses, looked up in the libraries loaded at run time: the
// program does not load them (and the forty libraries they bring) before its window is up.
struct SdlSoundPort::Mixer {
    void* library = nullptr;
    bool loaded = false;
    decltype(&SDL_Quit) Quit = nullptr;
    decltype(&SDL_TLSCleanup) TLSCleanup = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&SDL_Delay) Delay = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;

    // SDL_mixer brings SDL with it; both are found through its handle.
    bool load()
    {
        library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        const auto find = [this](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            return function != nullptr;
        };
        loaded = find(Quit, "SDL_Quit") && find(TLSCleanup, "SDL_TLSCleanup") &&
                 find(InitSubSystem, "SDL_InitSubSystem") && find(QuitSubSystem, "SDL_QuitSubSystem") &&
                 find(RWFromConstMem, "SDL_RWFromConstMem") && find(Delay, "SDL_Delay") &&
                 find(OpenAudio, "Mix_OpenAudio") && find(AllocateChannels, "Mix_AllocateChannels") &&
                 find(LoadWAV_RW, "Mix_LoadWAV_RW") && find(PlayChannelTimed, "Mix_PlayChannelTimed") &&
                 find(HaltChannel, "Mix_HaltChannel") && find(Playing, "Mix_Playing") &&
                 find(FreeChunk, "Mix_FreeChunk") && find(CloseAudio, "Mix_CloseAudio");
        return loaded;
    }
};

SdlSoundPort::SdlSoundPort() : m_mixer(std::make_unique<Mixer>()) {}

SdlSoundPort::~SdlSoundPort()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
    const Mixer& mix = *m_mixer;
    if (!mix.loaded)
        return;
    if (m_open) {
        // Let a short last sound (the exit click) finish instead of cutting it off.
        for (int waited = 0; mix.Playing(kChannel) && waited < kLastSoundGraceMs; waited += 10)
            mix.Delay(10);
        mix.HaltChannel(-1);
        for (auto& [id, chunk] : m_chunks)
            mix.FreeChunk(chunk);
        mix.CloseAudio();
    }
    // Also closes the session bus connection SDL opened at its start, with or without a device.
    mix.Quit();
}

void SdlSoundPort::open()
{
    // SDL frees its per-thread data (the error text) by itself only on threads it created.
    if (!m_worker.joinable())
        m_worker = std::thread([this] {
            work();
            if (m_mixer->loaded)
                m_mixer->TLSCleanup();
        });
}

void SdlSoundPort::work()
{
    const Mixer& mix = *m_mixer;
    bool open = m_mixer->load() && mix.InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (open && mix.OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        mix.QuitSubSystem(SDL_INIT_AUDIO);
        open = false;
    }
    if (open)
        mix.AllocateChannels(1);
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
        SDL_RWops* rw = mix.RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = rw ? mix.LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk)
            continue;
        const std::lock_guard lock(m_mutex);
        m_chunks[image.first] = chunk;
        if (m_pending.id == image.first)
            start(m_pending);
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
        m_mixer->HaltChannel(kChannel);
}

void SdlSoundPort::start(Request request)
{
    m_pending = {};
    const auto found = m_chunks.find(request.id);
    if (found == m_chunks.end()) {
        // Not converted yet (or no device yet): the newest request waits for it.
        m_pending = request;
        if (m_open)
            m_mixer->HaltChannel(kChannel);
        return;
    }
    m_mixer->HaltChannel(kChannel);
    m_mixer->PlayChannelTimed(kChannel, found->second, request.loops, -1);
}

} // namespace vexo
