#pragma once

#include "platform/scene_object.h"

// The burst fragments of balls and rubies that are still in the world, for the state dump.
class Fragments {
  public:
    static void Track(engine::SceneObject& fragment);
    static int LiveCount();
};
