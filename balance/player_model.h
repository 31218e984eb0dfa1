#pragma once

#include <nlohmann/json_fwd.hpp>

#include "autoplay/skill.h"

namespace balance {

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

}  // namespace balance
