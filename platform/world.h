#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/routine.h"
#include "platform/scene.h"

namespace engine {

// The running world behind SceneObject, Scene and the loop: which objects are live, which
// components take their steps, what is waiting to start, to be destroyed or to resume.
class World {
  public:
    static World& Get();

    // --- hierarchy
    Scene* ActiveScene() const { return scene_.get(); }
    void ReplaceScene(std::unique_ptr<Scene> scene);
    void AddRoot(std::unique_ptr<SceneObject> root);
    void KeepAcrossScenes(SceneObject& object);
    SceneObject* Find(std::string_view name) const;
    std::vector<SceneObject*> AllRoots() const;

    // --- life cycle of objects and components
    void MakeLive(SceneObject& root);
    void OnComponentAdded(Component& component);
    void OnActiveChanged(SceneObject& object, bool nowActive);
    void Destroy(SceneObject& object);
    void ApplyDestroys();
    int LiveObjectCount() const { return liveObjects_; }

    // --- the loop's passes
    void FlushStarts();
    void FixedStepPass();
    void FramePass();
    void BroadcastAppPause(bool paused);
    void BroadcastAppQuit();

    // --- routines
    RoutineHandle StartRoutine(Component& host, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component& host);
    void AdvanceRoutines();

    // Everything goes: every object destroyed, every queue emptied (between tests, at exit).
    void Clear();

  private:
    struct RunningRoutine {
        RoutineHandle handle;
        Component* host;
        Routine::Handle coroutine;
        bool stopped = false;
    };

    void Enable(Component& component);
    void Disable(Component& component);
    void SetHierarchyActive(SceneObject& object, bool active);
    void MarkDestroyed(SceneObject& object);
    void TearDown(SceneObject& object);
    // The enabled components, in the order they were enabled: every one, and those with work in
    // each per-step pass. A removed entry is left empty until the list is compacted.
    enum ListKind { kEnabled, kFixedSteppers, kFramers, kListKinds };
    struct ComponentList {
        std::vector<Component*> members;
        bool hasGaps = false;
    };

    void RemoveFromLive(Component& component);
    void CompactLive();
    bool Resume(RunningRoutine& routine);
    template <typename Hook>
    void ForEachLive(ListKind kind, const char* hookName, Hook hook);

    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<SceneObject>> persistentRoots_;
    std::array<ComponentList, kListKinds> lists_;
    // Each pass walks the list as it was when it began, copied here (one copy per pass under
    // way, since a hook may start another, such as a pause broadcast); kept to be reused.
    std::deque<std::vector<Component*>> walks_;
    std::size_t walking_ = 0;
    std::vector<Component*> pendingStart_;
    std::vector<SceneObject*> pendingDestroy_;
    std::vector<RunningRoutine> routines_;
    RoutineHandle nextRoutine_ = 1;
    int liveObjects_ = 0;
};

}  // namespace engine
