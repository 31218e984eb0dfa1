/*
 * Works on a copy of the local position, so the transform moves once, on the write back.
 */
#include "shell/plugin_extension.h"

void PluginExtension::MoveLocalZ(engine::Transform& transform, float deltaZ) {
    engine::Vec3 position = transform.LocalPosition();
    position.z += deltaZ;
    transform.SetLocalPosition(position);
}
