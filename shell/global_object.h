#pragma once

// The process-wide singletons and the manager that can let go of all of them at once.

#include <memory>
#include <vector>

#include "platform/ref.h"
#include "platform/scene_object.h"

// A process-wide singleton that the global-object manager can release.
class IGlobalObject {
  public:
    virtual ~IGlobalObject() = default;
    virtual void Active() = 0;
    virtual void Release() = 0;
};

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

// A process-wide singleton built on first use. The instance is stored before Init() runs, so code
// reached from Init() that reads Instance() gets the same object. Release() forgets it; the next
// read of Instance() builds a fresh one.
template <typename T>
class GlobalObject : public IGlobalObject {
  public:
    static T* Instance() {
        if (!_instance) {
            _instance = std::shared_ptr<T>(new T());
            std::shared_ptr<T> built = _instance;
            built->Init();
            GlobalObjectManager::Retain(built);
        }
        return _instance.get();
    }

    virtual void Init() {}
    void Active() override {}
    void Release() override { _instance.reset(); }

  protected:
    GlobalObject() = default;

  private:
    // The manager keeps its own share, so a released instance lives until the manager lets go.
    static inline std::shared_ptr<T> _instance;
};
