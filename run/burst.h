#pragma once

#include <functional>

#include "platform/math.h"
#include "platform/scene_object.h"

// Fifteen fragments flung out from a point: the burst of a crashed ball and of a taken ruby.
// `dress` finishes each fragment (scale, skin) before it is flung.
void Burst(const engine::SceneObject& fragmentTemplate, const engine::Vec3& centre,
           const std::function<void(engine::SceneObject&)>& dress);
