#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

// The autoplay bot: plays the game as a good player would, with the player's own controls. It
// starts runs from the home screen, revives through the rewarded video once a run when one is
// offered, and otherwise replays or goes home, for as long as the game runs.

// Puts the bot on an object of its own that survives scene loads, and starts a fresh tally.
void EnableAutoplay();
// One line of JSON: runs, best score, rubies collected, the highest scroll speed and the peak of
// live objects since the bot was enabled.
std::string AutoplaySummaryLine();
// The most scene objects alive at once since the bot was enabled.
int PeakLiveObjects();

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
