#pragma once

#include <vector>

#include "platform/ref.h"
#include "platform/scene_object.h"

// The burst fragments of balls and rubies that are still in the world, for the state dump and
// for the effects drawn over a burst.
class Fragments {
  public:
    static void Track(engine::SceneObject& fragment);
    static int LiveCount();
    static const std::vector<engine::Ref<engine::SceneObject>>& Live();
};
