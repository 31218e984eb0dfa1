#include "autoplay/autoplay.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "autoplay/autoplay_bot.h"
#include "platform/scene_object.h"

void EnableAutoplay() {
    autoplay::SessionTally() = {};
    engine::SceneObject& host = engine::SceneObject::Create("Autoplay");
    engine::SceneObject::KeepAcrossScenes(&host);
    host.AddComponent<autoplay::AutoplayBot>();
}

std::string AutoplaySummaryLine() {
    return autoplay::SessionTally().ToJson().dump();
}

int PeakLiveObjects() {
    return autoplay::SessionTally().peakLiveObjects;
}

namespace autoplay {

nlohmann::json Tally::ToJson() const {
    // The speed is a sum of tenths in float: shown as the player would read it.
    double speed = std::round(static_cast<double>(maxMoveSpeed) * 1000.0) / 1000.0;
    return {{"runs", runs},
            {"bestScore", bestScore},
            {"rubies", rubies},
            {"maxMoveSpeed", speed},
            {"peakLiveObjects", peakLiveObjects}};
}

Tally& SessionTally() {
    static Tally tally;
    return tally;
}

}  // namespace autoplay
