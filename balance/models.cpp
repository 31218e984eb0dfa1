/*
 * Holds the table of skill levels the lab plays and writes the player and advert assumptions as
 * JSON for the report.
 */
#include "balance/models.h"

#include <nlohmann/json.hpp>

namespace balance {

// Built on the first call and kept to the end of the program, so references to it stay valid. The
// position is the level's number in plans, records and seeds: reordering the rows changes the
// players' seeds as well as the columns. Eight to fourteen steps are 160 to 280 ms.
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

nlohmann::json PlayerModel::ToJson() const {
    return {{"replayChance", habits.replayChance},
            {"reviveChance", habits.reviveChance},
            {"shopVideoChance", shopVideoChance},
            {"sittingMinutes", {sessionMinutesMin, sessionMinutesMax}},
            {"sittingsPerPlayer", sessionsPerPlayer}};
}

nlohmann::json AdvertModel::ToJson() const {
    return {{"videoFill", videoFill},
            {"interstitialFill", interstitialFill},
            {"loadSeconds", loadSeconds},
            {"videoSeconds", videoSeconds},
            {"watchedToReward", watchedToReward}};
}

}  // namespace balance
