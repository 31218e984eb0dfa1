#pragma once

#include <functional>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

// Fifteen fragments flung out from a point: the burst of a crashed ball and of a taken ruby.
// `dress` finishes each fragment (scale, skin) before it is flung.
void Burst(const engine::SceneObject& fragmentTemplate, const engine::Vec3& centre,
           const std::function<void(engine::SceneObject&)>& dress);

// The burst fragments of balls and rubies that are still in the world, for the state dump and
// for the effects drawn over a burst.
class Fragments {
  public:
    static void Track(engine::SceneObject& fragment);
    static int LiveCount();
    static const std::vector<engine::Ref<engine::SceneObject>>& Live();
};
