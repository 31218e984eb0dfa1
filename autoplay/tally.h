#pragma once

#include <nlohmann/json.hpp>

namespace autoplay {

// What an autoplayed session has done so far.
struct Tally {
    int runs = 0;       // runs started from home or by a replay
    int bestScore = 0;  // the highest score seen on the HUD
    int rubies = 0;     // rubies picked up
    float maxMoveSpeed = 0;
    int peakLiveObjects = 0;

    nlohmann::json ToJson() const;
};

// The session's tally; it outlives scene loads.
Tally& SessionTally();

}  // namespace autoplay
