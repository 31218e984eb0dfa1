#pragma once

#include <nlohmann/json_fwd.hpp>

namespace balance {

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
