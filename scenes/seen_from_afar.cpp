/*
 * Sets its object's scale every frame from the distance to the main camera, and leaves it alone
 * while there is none.
 */
#include "scenes/seen_from_afar.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "platform/camera.h"
#include "platform/scene_object.h"

namespace scenes {

void SeenFromAfar::OnFrame() {
    engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return;
    engine::Transform& transform = GetTransform();
    const float distance = glm::length(transform.Position() - camera->GetTransform().Position());
    // With the defaults a distance of 15 gives t = 10 / 20 = 0.5 and a scale of 1.3; far must
    // differ from near.
    const float t = std::clamp((distance - near) / (far - near), 0.0f, 1.0f);
    transform.SetLocalScale(engine::Vec3(farScale * t));
}

}  // namespace scenes
