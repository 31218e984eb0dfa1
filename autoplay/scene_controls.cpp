/*
 * Looks up a button by going from the "Canvas" object down a path, with null when either step
 * finds nothing.
 */
#include "autoplay/scene_controls.h"

#include "platform/scene_object.h"

namespace autoplay {

engine::Button* FindButton(const char* path) {
    const engine::SceneObject* canvas = engine::SceneObject::Find("Canvas");
    if (!canvas) return nullptr;
    engine::Transform* found = canvas->GetTransform().Find(path);
    return found ? found->Object().GetComponent<engine::Button>() : nullptr;
}

}  // namespace autoplay
