#include "autoplay/tally.h"

#include <cmath>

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
