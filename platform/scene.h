#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event.h"
#include "platform/scene_object.h"

namespace engine {

// One loaded scene: its root objects and its templates (stored objects that are only ever
// copied, never live themselves).
class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }

    // While the scene is being built: a new object (a root unless `parent` is given). Objects
    // made while building become live when the build is over.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // A template: a stored object that Instantiate copies.
    SceneObject& CreateTemplate(std::string name);

    std::vector<SceneObject*> Roots() const;
    const std::vector<std::unique_ptr<SceneObject>>& Templates() const { return templates_; }

  private:
    friend class World;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<std::unique_ptr<SceneObject>> templates_;
};

// The scene list: builders registered by build index and name, and scene switching.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    static void Register(int buildIndex, std::string name, Builder builder);
    // Forgets every scene and every scene-loaded listener.
    static void ClearRegistry();
    static bool Has(int buildIndex);
    // (build index, name) of every registered scene in build order.
    static std::vector<std::pair<int, std::string>> Registered();

    // Replace the current scene at the end of this frame; the caller's remaining steps still run.
    // Unknown scenes are reported on the error log and ignored.
    static void Load(int buildIndex);
    static void Load(std::string_view name);
    // Replace the current scene right now (start-up, tools and tests). From inside a hook or a
    // handler it acts as Load, since the caller's loop still walks the objects it would free.
    static void LoadNow(int buildIndex);

    static Scene* Active();
    // How many scenes have been loaded in this process: what was drawn of an earlier count's
    // scene belongs to objects that are gone.
    static std::uint64_t LoadCount();
    // Raised after a scene has been built and its objects created, before any of them starts.
    static Event<Scene&>& SceneLoaded();

    // Engine only: applies a pending load; true when one was applied.
    static bool ApplyPending();
};

}  // namespace engine
