#pragma once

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

}  // namespace balance
