#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

namespace balance {

// One run as the lab saw it: from the tap on play or replay until the run was over.
struct RunRecord {
    int session = 0;           // of the player's sittings, from 0
    int indexInSession = 0;    // 0: the first run after the game was started
    double sessionMinute = 0;  // minutes of play into the sitting when it started
    float startSpeed = 0;      // the scroll speed it started at (carried across runs)
    float peakSpeed = 0;
    int score = 0;
    int rubiesCollected = 0;
    int rubiesCredited = 0;                   // what the game added to the balance for it
    double liveSeconds = 0;                   // of the ball moving
    std::optional<double> firstDeathSeconds;  // live seconds until its first crash
    int offers = 0;                           // continue offers, one a crash
    bool reviveAsked = false;                 // the player asked for a video to revive
    bool revived = false;

    nlohmann::json ToJson() const;
    static RunRecord FromJson(const nlohmann::json& json);
};

// One sitting: from the game's start until the player quit.
struct SessionRecord {
    double playSeconds = 0;  // of game time: adverts and the shop take none
    int interstitials = 0;
    int reviveVideos = 0;
    int shopVideos = 0;
    int shopCredits = 0;  // rubies the shop's videos gave
    int draws = 0;

    nlohmann::json ToJson() const;
    static SessionRecord FromJson(const nlohmann::json& json);
};

// One simulated player's sittings, in order, with their progress.
struct PlayerRecord {
    int level = 0;
    int player = 0;
    std::vector<SessionRecord> sessions;
    std::vector<RunRecord> runs;
    int itemsToOwn = 0;  // skins and backgrounds beyond those owned from the start
    std::optional<double> firstDrawMinute;  // of play, over all sittings
    std::optional<double> allOwnedMinute;

    double PlayMinutes() const;

    nlohmann::json ToJson() const;
    static PlayerRecord FromJson(const nlohmann::json& json);
};

}  // namespace balance
