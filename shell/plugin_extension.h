#pragma once

#include "platform/transform.h"

// Transform helpers.
class PluginExtension {
  public:
    // Moves the transform by deltaZ along its parent's z, keeping x and y.
    static void MoveLocalZ(engine::Transform& transform, float deltaZ);
};
