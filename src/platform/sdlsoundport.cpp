#include "sdlsoundport.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace vexo {
namespace {
constexpr int kChannel = 0;
constexpr int kLastSoundGraceMs = 300;
} // namespace

SdlSoundPort::SdlSoundPort()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(1);
    m_open = true;
}

SdlSoundPort::~SdlSoundPort()
{
    if (!m_open)
        return;
    // Let a short last sound (the exit click) finish instead of cutting it off.
    for (int waited = 0; Mix_Playing(kChannel) && waited < kLastSoundGraceMs; waited += 10)
        SDL_Delay(10);
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : m_chunks)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundPort::load(int id, const QByteArray& wave)
{
    if (!m_open || wave.isEmpty())
        return;
    const QByteArray& bytes = m_images[id] = wave;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    if (Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr)
        m_chunks[id] = chunk;
}

void SdlSoundPort::play(int id) { start(id, 0); }

void SdlSoundPort::playLooped(int id) { start(id, -1); }

void SdlSoundPort::stop()
{
    if (m_open)
        Mix_HaltChannel(kChannel);
}

void SdlSoundPort::start(int id, int loops)
{
    if (!m_open)
        return;
    Mix_HaltChannel(kChannel);
    const auto found = m_chunks.find(id);
    if (found != m_chunks.end())
        Mix_PlayChannel(kChannel, found->second, loops);
}

} // namespace vexo
