#pragma once

#include <memory>
#include <vector>

#include "platform/ref.h"
#include "platform/scene_object.h"
#include "shell/i_global_object.h"

// Keeps every global singleton once it is built, and scene objects that must outlive scene
// loads, so that one call can let go of all of them.
class GlobalObjectManager {
  public:
    // No duplicate check: retaining one thing twice keeps it twice.
    static void Retain(std::shared_ptr<IGlobalObject> go);
    // Also flags the object to survive scene loads.
    static void Retain(engine::SceneObject& go);
    // Releases every singleton, destroys every retained scene object, forgets both lists.
    static void Release();
    static void ResourcesCleanUp();

    static const std::vector<std::shared_ptr<IGlobalObject>>& GlobalObjects() {
        return _globalObjects;
    }
    static const std::vector<engine::Ref<engine::SceneObject>>& SceneObjects() {
        return _sceneObjects;
    }

  private:
    static inline std::vector<std::shared_ptr<IGlobalObject>> _globalObjects;
    static inline std::vector<engine::Ref<engine::SceneObject>> _sceneObjects;
};
