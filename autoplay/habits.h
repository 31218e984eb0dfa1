#pragma once

namespace autoplay {

// What a player does between runs. The defaults are the demo's player.
struct Habits {
    double replayChance = 0.8;  // at the end of a run; otherwise home, and play from there
    double reviveChance = 1.0;  // of taking up the continue offer, when a video is ready
};

}  // namespace autoplay
