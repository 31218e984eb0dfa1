/*
 * Writes a player model as one flat JSON object, with the habits beside the model's own fields and
 * the sitting length as a pair.
 */
#include "balance/player_model.h"

#include <nlohmann/json.hpp>

namespace balance {

nlohmann::json PlayerModel::ToJson() const {
    return {{"replayChance", habits.replayChance},
            {"reviveChance", habits.reviveChance},
            {"shopVideoChance", shopVideoChance},
            {"sittingMinutes", {sessionMinutesMin, sessionMinutesMax}},
            {"sittingsPerPlayer", sessionsPerPlayer}};
}

}  // namespace balance
