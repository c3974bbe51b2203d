#pragma once

#include "common/ports.h"

#include <map>

struct Mix_Chunk;

namespace vexo {

// One SDL_mixer channel playing WAVE images held in memory. Without an audio device the game is silent.
class SdlSoundPort final : public SoundPort {
public:
    SdlSoundPort();
    ~SdlSoundPort() override;

    void load(int id, const QByteArray& wave) override;
    void play(int id) override;
    void playLooped(int id) override;
    void stop() override;

private:
    void start(int id, int loops);

    bool m_open = false;
    std::map<int, QByteArray> m_images; // the chunks point into these bytes
    std::map<int, Mix_Chunk*> m_chunks;
};

} // namespace vexo
