#pragma once

// The player the bot plays as: how well they steer and what they do between runs.

namespace autoplay {

// How quickly a player takes in a new ring, in fixed steps of 20 ms, and how often they are late.
struct Reflexes {
    int reactionMin = 4;
    int reactionMax = 10;
    double lapseChance = 0.03;  // per ring
    int lapseMin = 12;
    int lapseMax = 24;

    static Reflexes Human() { return {}; }
    static Reflexes Perfect() { return {0, 0, 0.0, 0, 0}; }
};

// How well a player steers: their reflexes, how far off they aim, and whether they steer at all.
// The defaults are the autoplay pilot as the demo and the soak runs play it.
struct Skill {
    Reflexes reflexes;
    // Degrees of the spread of a misjudgement: for each new ring the player aims off the way
    // through by a normal error of this spread, until they meet the next ring.
    float aimError = 0;
    // A player who never touches the keys: the ball goes where the tube takes it.
    bool steers = true;

    static Skill Pilot() { return {}; }
    static Skill NeverSteers() { return {Reflexes::Human(), 0, false}; }
};

// What a player does between runs. The defaults are the demo's player.
struct Habits {
    double replayChance = 0.8;  // at the end of a run; otherwise home, and play from there
    double reviveChance = 1.0;  // of taking up the continue offer, when a video is ready
};

}  // namespace autoplay
