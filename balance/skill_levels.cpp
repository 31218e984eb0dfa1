#include "balance/skill_levels.h"

namespace balance {

const std::vector<SkillLevel>& SkillLevels() {
    // Reactions in fixed steps of 20 ms: {min, max, lapse chance per ring, lapse min, max}.
    static const std::vector<SkillLevel> levels{
        {"never steers", autoplay::Skill::NeverSteers()},
        {"novice", {{8, 14, 0.06, 20, 32}, 6.0f, true}},
        {"casual", {{6, 12, 0.05, 16, 28}, 4.0f, true}},
        {"practised", {{5, 10, 0.04, 14, 24}, 2.0f, true}},
        {"pilot", autoplay::Skill::Pilot()},
    };
    return levels;
}

}  // namespace balance
