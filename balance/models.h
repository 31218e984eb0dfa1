#pragma once

// What the lab assumes of the world it plays the game in: the kinds of player, what they do
// besides steering, and how the channel SDK's adverts answer.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "autoplay/skill.h"

namespace balance {

// A kind of player the lab plays: a name for the report and how well they steer.
struct SkillLevel {
    std::string name;
    autoplay::Skill skill;
};

// From the player who never steers to the autoplay pilot as it plays the demo, worst first.
const std::vector<SkillLevel>& SkillLevels();

// What a simulated player does besides steering: their habits between runs, how often they
// watch the shop's video, how long they play in one sitting and how many sittings they have.
struct PlayerModel {
    autoplay::Habits habits{0.8, 0.5};
    double shopVideoChance = 0.25;   // on each home screen, when the shop offers a video
    double sessionMinutesMin = 3.0;  // of play in one sitting, drawn evenly between the two
    double sessionMinutesMax = 12.0;
    int sessionsPerPlayer = 5;

    nlohmann::json ToJson() const;
};

// How the lab's stand-in for the channel SDK answers: an advert loads in a while and is then
// ready, or fails to load and is tried again; a rewarded video takes the game to the background
// while it plays and is watched to its reward, or left early.
struct AdvertModel {
    double videoFill = 0.8;         // chance that a rewarded video loads, at each try
    double interstitialFill = 0.9;  // the same for an interstitial
    double loadSeconds = 10.0;      // real seconds a try at loading takes
    double videoSeconds = 30.0;     // real seconds a video plays, the game in the background
    double watchedToReward = 0.9;   // chance that a video playing is watched to its reward

    nlohmann::json ToJson() const;
};

}  // namespace balance
