#pragma once

#include "vocabulary.h"

#include <array>

namespace vexo {

class SoundPort;
struct PlayerRecord;

// The 28 sounds, in the order start-up loads them (there is no 124 and no 129).
inline constexpr std::array<int, 28> kSoundIds = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
                                                  111, 112, 113, 114, 115, 116, 117, 118, 119, 120,
                                                  121, 122, 123, 125, 126, 127, 128, 130};

// Plays the game's sounds by the player's sound switch.
class SoundBank {
public:
    SoundBank(SoundPort& port, const PlayerRecord& record);

    // Hands every WAVE resource whole to the sound output; a missing one stays silent.
    void load();

    // Plays only while the switch is exactly on (-1); any other value counts as off.
    void play(Sound sound);
    void playLooped(Sound sound);
    // The exit's click sounds whatever the switch holds.
    void playAlways(Sound sound);
    // Stops what plays, whatever the switch.
    void stop();

private:
    SoundPort& m_port;
    const PlayerRecord& m_record;
};

} // namespace vexo
