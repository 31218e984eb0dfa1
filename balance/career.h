#pragma once

#include <cstdint>
#include <functional>

#include "autoplay/skill.h"
#include "balance/models.h"
#include "balance/records.h"
#include "run/economy.h"

namespace balance {

// One simulated player: who they are in the report, how they play, and the world they play in.
struct CareerPlan {
    int level = 0;
    int player = 0;
    std::uint32_t seed = 1;
    autoplay::Skill skill;
    PlayerModel model;
    AdvertModel adverts;
    Economy economy;
};

// Plays every sitting of one player in this process, one after another, each from a fresh start
// of the game (the process reset, so the scroll speed starts again) on the store the sitting
// before left, with no file behind it. `sittingDone` hears the end of each sitting.
PlayerRecord PlayCareer(const CareerPlan& plan, const std::function<void()>& sittingDone = {});

}  // namespace balance
