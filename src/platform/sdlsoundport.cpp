#include "sdlsoundport.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QLoggingCategory>

#include <algorithm>
#include <dlfcn.h>
#include <malloc.h>

#include <utility>

namespace vexo {
namespace {
Q_LOGGING_CATEGORY(lcSound, "vavur_vexo.sound")

constexpr int kChannel = 0;
constexpr int kLastSoundGraceMs = 300;
constexpr auto kPlayingRecheck = std::chrono::milliseconds(100);
constexpr auto kNever = std::chrono::steady_clock::time_point::max();
} // namespace

// The SDL and SDL_mixer functions the port uses, looked up in the libraries loaded at run time: the
// program does not load them (and the forty libraries they bring) before its window is up.
struct SdlSoundPort::Mixer {
    void* library = nullptr;
    bool loaded = false;
    decltype(&SDL_Quit) Quit = nullptr;
    decltype(&SDL_GetError) GetError = nullptr;
    decltype(&SDL_TLSCleanup) TLSCleanup = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&SDL_Delay) Delay = nullptr;
    decltype(&SDL_realloc) Realloc = nullptr;
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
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
        loaded = find(Quit, "SDL_Quit") && find(GetError, "SDL_GetError") &&
                 find(TLSCleanup, "SDL_TLSCleanup") && find(InitSubSystem, "SDL_InitSubSystem") &&
                 find(QuitSubSystem, "SDL_QuitSubSystem") && find(RWFromConstMem, "SDL_RWFromConstMem") &&
                 find(Delay, "SDL_Delay") && find(Realloc, "SDL_realloc") &&
                 find(OpenAudioDevice, "Mix_OpenAudioDevice") && find(QuerySpec, "Mix_QuerySpec") &&
                 find(AllocateChannels, "Mix_AllocateChannels") && find(LoadWAV_RW, "Mix_LoadWAV_RW") &&
                 find(PlayChannelTimed, "Mix_PlayChannelTimed") && find(HaltChannel, "Mix_HaltChannel") &&
                 find(Playing, "Mix_Playing") && find(FreeChunk, "Mix_FreeChunk") &&
                 find(CloseAudio, "Mix_CloseAudio");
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
    }
    for (auto& [id, converted] : m_chunks)
        mix.FreeChunk(converted);
    if (m_open)
        mix.CloseAudio();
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

bool SdlSoundPort::waitUntilOpened()
{
    std::unique_lock lock(m_mutex);
    m_tried.wait(lock, [this] { return m_device != Device::untried; });
    return m_device == Device::usable;
}

void SdlSoundPort::load(int id, const QByteArray& wave)
{
    const std::lock_guard lock(m_mutex);
    if (wave.isEmpty())
        m_waves.erase(id);
    else
        m_waves[id] = wave;
}

void SdlSoundPort::play(int id)
{
    ask({Command::Kind::play, id, 0});
}

void SdlSoundPort::playLooped(int id)
{
    ask({Command::Kind::play, id, -1});
}

void SdlSoundPort::stop()
{
    ask({Command::Kind::stop});
}

void SdlSoundPort::ask(const Command& command)
{
    {
        const std::lock_guard lock(m_mutex);
        // One channel: whatever was asked before and has not started yet would be cut off at once.
        m_command = command;
    }
    m_wake.notify_one();
}

void SdlSoundPort::work()
{
    const Mixer& mix = *m_mixer;
    bool usable = m_mixer->load();
    if (!usable) {
        const char* why = dlerror();
        qCWarning(lcSound, "no sound: SDL_mixer could not be loaded: %s",
                  why ? why : "a function is missing");
    }
    if (usable && mix.InitSubSystem(SDL_INIT_AUDIO) != 0) {
        qCWarning(lcSound, "no sound: SDL's audio could not start: %s", mix.GetError());
        usable = false;
    }
    if (usable && !openDevice()) {
        mix.QuitSubSystem(SDL_INIT_AUDIO);
        usable = false;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_device = usable ? Device::usable : Device::missing;
    }
    m_tried.notify_all();
    if (!usable)
        return;

    Clock::time_point closeAt = Clock::now() + kQuietBeforeClose;
    for (;;) {
        Command command;
        {
            std::unique_lock lock(m_mutex);
            const auto asked = [this] { return m_quit || m_command.kind != Command::Kind::none; };
            if (closeAt != kNever)
                m_wake.wait_until(lock, closeAt, asked);
            else
                m_wake.wait(lock, asked);
            command = std::exchange(m_command, {});
            if (command.kind == Command::Kind::none && m_quit)
                return;
        }
        if (command.kind != Command::Kind::none) {
            closeAt = run(command);
        } else if (m_open && Clock::now() >= closeAt) {
            if (mix.Playing(kChannel)) {
                closeAt = Clock::now() + kPlayingRecheck;
            } else {
                closeDevice();
                closeAt = kNever;
            }
        }
    }
}

SdlSoundPort::Clock::time_point SdlSoundPort::run(const Command& command)
{
    const Mixer& mix = *m_mixer;
    if (command.kind == Command::Kind::stop) {
        if (!m_open)
            return kNever;
        mix.HaltChannel(kChannel);
        return Clock::now() + kQuietBeforeClose;
    }
    if (!m_open && !openDevice())
        return kNever;
    mix.HaltChannel(kChannel);
    Mix_Chunk* sound = chunk(command.id);
    if (!sound || mix.PlayChannelTimed(kChannel, sound, command.loops, -1) < 0)
        return Clock::now() + kQuietBeforeClose;
    // A looped sound plays until it is stopped or replaced.
    if (command.loops != 0)
        return kNever;
    const auto length =
        std::chrono::microseconds(qint64(sound->alen) * 1000000 / m_bytesPerFrame / m_frequency);
    return Clock::now() + length + kQuietBeforeClose;
}

bool SdlSoundPort::openDevice()
{
    const Mixer& mix = *m_mixer;
    // Every sound of the game is mono: mixed as such, each one converted takes half the memory, and SDL
    // spreads the channel over the device's own.
    if (mix.OpenAudioDevice(44100, AUDIO_S16SYS, 1, 1024, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        // Tried again at every sound: said once until the device opens again.
        if (!std::exchange(m_openFailureLogged, true))
            qCWarning(lcSound, "the sound device could not be opened: %s", mix.GetError());
        return false;
    }
    m_openFailureLogged = false;
    mix.AllocateChannels(1);
    int frequency = 0;
    int channels = 0;
    quint16 format = 0;
    mix.QuerySpec(&frequency, &format, &channels);
    // Sounds converted for a device that took another format are converted again when next played.
    if (frequency != m_frequency || format != m_format) {
        for (auto& [id, converted] : m_chunks)
            mix.FreeChunk(converted);
        m_chunks.clear();
    }
    m_frequency = frequency;
    m_format = format;
    m_bytesPerFrame = std::max(SDL_AUDIO_BITSIZE(format) / 8 * channels, 1);
    m_open = true;
    return true;
}

void SdlSoundPort::closeDevice()
{
    m_mixer->HaltChannel(-1);
    m_mixer->CloseAudio();
    m_open = false;
}

Mix_Chunk* SdlSoundPort::chunk(int id)
{
    if (const auto found = m_chunks.find(id); found != m_chunks.end())
        return found->second;
    QByteArray wave;
    {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_waves.find(id); found != m_waves.end())
            wave = found->second;
    }
    if (wave.isEmpty())
        return nullptr;
    const Mixer& mix = *m_mixer;
    SDL_RWops* rw = mix.RWFromConstMem(wave.constData(), static_cast<int>(wave.size()));
    Mix_Chunk* converted = rw ? mix.LoadWAV_RW(rw, 1) : nullptr;
    if (!converted)
        return nullptr;
    // The conversion leaves the sound in a buffer made for its widest step, several times its size: it is
    // kept in one of its own size, and the pages the conversion used go back to the system.
    if (converted->allocated)
        if (void* fitted = mix.Realloc(converted->abuf, converted->alen))
            converted->abuf = static_cast<Uint8*>(fitted);
    malloc_trim(0);
    m_chunks.emplace(id, converted);
    return converted;
}

} // namespace vexo
