/*
 * Eases the camera's fog between its own range, read once at start, and the receded one, by a
 * fraction that moves a step each frame.
 */
#include "scenes/world_recede.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "platform/camera.h"
#include "platform/time.h"

namespace scenes {

void WorldRecede::OnStart() {
    if (auto* camera = GetComponent<engine::Camera>()) {
        fogStart_ = camera->fogStart;
        fogEnd_ = camera->fogEnd;
    }
}

void WorldRecede::OnFrame() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    const float dt = engine::Time::DeltaTime();
    // Hiding the cover resets the wait, so the delay counts in full next time.
    coveredFor_ = cover && cover->ActiveInHierarchy() ? coveredFor_ + dt : 0.0f;
    const float target = coveredFor_ > delay ? 1.0f : 0.0f;
    // `seconds` must be above zero. At 0.35, a frame of 0.07 s moves the fraction by 0.2, and a
    // reversal midway continues from where it stands.
    const float step = dt / seconds;
    receded_ =
        target > receded_ ? std::min(target, receded_ + step) : std::max(target, receded_ - step);
    camera->fogStart = glm::mix(fogStart_, recededFogStart, receded_);
    camera->fogEnd = glm::mix(fogEnd_, recededFogEnd, receded_);
}

}  // namespace scenes
