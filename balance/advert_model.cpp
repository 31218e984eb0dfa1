/*
 * Writes the advert model's chances and durations as one JSON object, keyed by the names of its
 * fields.
 */
#include "balance/advert_model.h"

#include <nlohmann/json.hpp>

namespace balance {

nlohmann::json AdvertModel::ToJson() const {
    return {{"videoFill", videoFill},
            {"interstitialFill", interstitialFill},
            {"loadSeconds", loadSeconds},
            {"videoSeconds", videoSeconds},
            {"watchedToReward", watchedToReward}};
}

}  // namespace balance
