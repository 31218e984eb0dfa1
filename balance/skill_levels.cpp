#include "balance/skill_levels.h"

namespace balance {

const std::vector<SkillLevel>& SkillLevels() {
    // Reactions in fixed steps of 20 ms: {min, max, lapse chance per ring, lapse min, max}.
    static const std::vector<SkillLevel> levels{
        {"never steers", autoplay::Skill::NeverSteers()},
        {"novice", {{12, 22, 0.08, 25, 40}, 8.0f, true}},
        {"casual", {{8, 16, 0.05, 18, 30}, 5.0f, true}},
        {"practised", {{5, 12, 0.04, 14, 26}, 2.5f, true}},
        {"pilot", autoplay::Skill::Pilot()},
    };
    return levels;
}

}  // namespace balance
