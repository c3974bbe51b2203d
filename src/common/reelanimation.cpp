/*
 * Builds a spin's animation as frames, each holding every reel's top position. Reel 1 cycles first
 * with all reels moving together; each later reel then cycles while the reel before it eases from
 * an overshoot to its target, and closing frames settle the last reel. stopAfter keeps each reel's
 * frame count at the end of its cycles.
 */
#include "reelanimation.h"

#include <algorithm>

namespace vexo {
namespace {

constexpr int kReel1Cycles = 6;
constexpr int kCycleRise = 4050;
constexpr int kOvershoot = 600;
constexpr int kSettleStep = 20;
// Added to the top of the reel whose cycles run; reel 5's is larger on purpose.
constexpr int kOwnOffset[kReels] = {0, 600, 600, 0, 2980};

// By the speeds of kReelSpeeds.
constexpr std::array<ReelSpeed, kReelSpeeds.size()> kSpeedRows = {{
    {1875, 1, 10},
    {1000, 2, 6},
    {800, 3, 6},
    {600, 4, 7},
    {400, 5, 3},
}};

} // namespace

ReelSpeed reelSpeedRow(int reelspeed)
{
    const auto* speed = std::find(kReelSpeeds.begin(), kReelSpeeds.end(), reelspeed);
    // A speed not in kReelSpeeds takes the first row.
    return speed == kReelSpeeds.end() ? kSpeedRows[0] : kSpeedRows[speed - kReelSpeeds.begin()];
}

int framePause(int reelspeed)
{
    return std::clamp(reelspeed + reelSpeedRow(reelspeed).extra, 0, 15);
}

ReelAnimation reelAnimation(const std::array<int, kReels>& targets, int reelspeed)
{
    const ReelSpeed speed = reelSpeedRow(reelspeed);
    ReelAnimation animation;
    std::array<int, kReels> tops{};
    int settle = 0; // of the reel that stopped last

    const auto cycle = [&](int reel, int cycles, auto&& placeFrame) {
        const int target = targets[reel - 1];
        for (int c = 0; c < cycles; ++c)
            for (int t = target - kCycleRise; t <= target; t += speed.step) {
                placeFrame(t);
                animation.frames.push_back(tops);
            }
        animation.stopAfter[reel - 1] = static_cast<int>(animation.frames.size());
        // Restarted so the next reel's frames ease this reel down from its overshoot.
        settle = 0;
    };

    cycle(1, kReel1Cycles, [&](int t) { tops.fill(t); });
    for (int reel = 2; reel <= kReels; ++reel) {
        cycle(reel, speed.cycles, [&](int t) {
            // Once settle reaches 600 the stopped reel stays at its target: 30 steps of 20.
            if (settle < kOvershoot) {
                settle += kSettleStep;
                tops[reel - 2] = targets[reel - 2] + kOvershoot - settle;
            }
            tops[reel - 1] = t + kOwnOffset[reel - 1];
            for (int right = reel + 1; right <= kReels; ++right)
                tops[right - 1] = t;
        });
    }
    // No later reel eases the last one, so 31 frames take it from target + 600 down to target.
    for (settle = 0; settle <= kOvershoot; settle += kSettleStep) {
        tops[kReels - 1] = targets[kReels - 1] + kOvershoot - settle;
        animation.frames.push_back(tops);
    }
    return animation;
}

} // namespace vexo
