/*
 * Smooths rises of the speed and scales the result to a share from 0 to 1.
 */
#include "scenes/felt_speed.h"

#include <algorithm>
#include <cmath>

#include "run/pipe.h"

namespace scenes {

float FeltSpeed::Follow(float speed, float seconds) {
    if (speed <= felt_ || felt_ < 0.0f) {
        felt_ = speed;
    } else {
        // Half a second covers about 63% of the gap, however many frames it is split into.
        felt_ += (speed - felt_) * (1.0f - std::exp(-std::max(seconds, 0.0f) / kRiseSeconds));
    }
    return felt_;
}

float FeltSpeed::Share() const {
    return std::clamp((felt_ - Pipe::kStartSpeed) / (kFullSpeed - Pipe::kStartSpeed), 0.0f, 1.0f);
}

}  // namespace scenes
