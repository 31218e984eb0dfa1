/*
 * Every frame, the track's current speed is smoothed into one share from 0 to 1, which then blends
 * all the listed colours and the vignette together.
 */
#include "scenes/speed_look.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "platform/camera.h"
#include "platform/time.h"
#include "run/pipe.h"

namespace scenes {

float FeltSpeed::Follow(float speed, float seconds) {
    if (speed <= felt_ || felt_ < 0.0f) {
        felt_ = speed;
    } else {
        // The step follows elapsed time, not frame count: 0.5 seconds cover about 63% of a steady
        // rise, and a negative `seconds` moves nothing.
        felt_ += (speed - felt_) * (1.0f - std::exp(-std::max(seconds, 0.0f) / kRiseSeconds));
    }
    return felt_;
}

float FeltSpeed::Share() const {
    return std::clamp((felt_ - Pipe::kStartSpeed) / (kFullSpeed - Pipe::kStartSpeed), 0.0f, 1.0f);
}

void SpeedLook::Apply() {
    speed_.Follow(Pipe::MOVE_SPEED, engine::Time::DeltaTime());
    const float share = speed_.Share();
    for (const Shift& shift : shifts) {
        shift.material->SetColor("_Color", glm::mix(shift.calm, shift.fast, share));
    }
    if (auto* camera = GetComponent<engine::Camera>()) {
        camera->vignette.strength = glm::mix(calmVignette, fastVignette, share);
    }
}

}  // namespace scenes
