// The world: the scene tree's life cycle and the per-frame passes over its components.
//
// Guarantees: every component is created (OnCreate) once, started (OnStart) once before its first
// step, and enabled/disabled in step with its object's activity in the hierarchy; every created
// component is told of its destruction (OnDestroy) once. A scene's objects all exist before the
// first of its creation hooks runs. Destroying is deferred: nothing is freed while a pass or hook
// is under way, a destroyed object drops out of every pass at once, and its routines stop. A
// component enabled during a pass takes its first step in the next pass; one disabled or destroyed
// before its turn skips it. A failing hook or routine is logged and stops nothing else. Passes
// visit components in the order they were enabled.
//
// How: each kind of pass (every enabled component, fixed steppers, framers) keeps a list in
// enabling order; a disabled member leaves a gap (its index is kept on the component), and the
// list is compacted once gaps pass an eighth of it. A pass walks a copy of its list and asks each
// component's life token whether it is still alive. Destroy marks the subtree dead at once and
// queues it; ApplyDestroys tears the queue down (hooks run, children first) and frees it, again
// until hooks queue nothing more. Routines are coroutines resumed once per frame when their wait
// is over; stopping one marks it, and stopped ones are destroyed in one sweep after the pass.
//
// Data: the current scene's roots and the roots kept across scenes; the three component lists
// with their gap counts; the components waiting for OnStart; the objects waiting to be freed;
// the running routines with their host components.
#include "platform/world.h"

#include <algorithm>

#include "platform/guard.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/snapshot.h"
#include "platform/time.h"

namespace engine {
namespace {

template <typename F>
void ForSubtree(SceneObject& object, F&& visit) {
    visit(object);
    object.ForEachChild([&](SceneObject& child) { ForSubtree(child, visit); });
}

std::string HookName(const Component& component, const char* hook) {
    return component.TypeName() + "." + hook;
}

}  // namespace

World& World::Get() {
    static World world;
    return world;
}

// ---------------------------------------------------------------- hierarchy

void World::ReplaceScene(std::unique_ptr<Scene> scene) {
    // Objects destroyed earlier in this frame go first: the old scene's roots are freed below,
    // and a pending entry must not outlive the object it names.
    ApplyDestroys();
    if (scene_) {
        for (auto& root : scene_->roots_) {
            MarkDestroyed(*root);
            TearDown(*root);
        }
        scene_->roots_.clear();
    }
    ApplyDestroys();
    scene_ = std::move(scene);
    // The builder's objects become live only now, so that every object of the scene exists
    // before the first creation hook runs.
    std::vector<SceneObject*> roots = scene_->Roots();
    for (SceneObject* root : roots) ForSubtree(*root, [](SceneObject& o) { o.live_ = true; });
    for (SceneObject* root : roots) MakeLive(*root);
}

void World::AddRoot(std::unique_ptr<SceneObject> root) {
    if (!scene_) scene_ = std::make_unique<Scene>("", -1);
    scene_->roots_.push_back(std::move(root));
}

void World::KeepAcrossScenes(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    if (!scene_) return;
    auto& roots = scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == root; });
    if (it == roots.end()) return;  // already kept, or a template
    persistentRoots_.push_back(std::move(*it));
    roots.erase(it);
}

std::vector<SceneObject*> World::AllRoots() const {
    std::vector<SceneObject*> roots;
    for (auto& root : persistentRoots_) {
        if (!root->destroyed_) roots.push_back(root.get());
    }
    if (scene_) {
        for (SceneObject* root : scene_->Roots()) roots.push_back(root);
    }
    return roots;
}

namespace {
SceneObject* FindActive(SceneObject& object, std::string_view name) {
    if (object.IsDestroyed() || !object.ActiveSelf()) return nullptr;
    if (object.Name() == name) return &object;
    SceneObject* found = nullptr;
    object.ForEachChild([&](SceneObject& child) {
        if (!found) found = FindActive(child, name);
    });
    return found;
}
}  // namespace

SceneObject* World::Find(std::string_view name) const {
    auto slash = name.find('/');
    std::string_view first = name.substr(0, slash);
    for (SceneObject* root : AllRoots()) {
        if (slash == std::string_view::npos) {
            if (SceneObject* found = FindActive(*root, name)) return found;
            continue;
        }
        if (root->Name() != first || !root->ActiveSelf()) continue;
        Transform* child = root->GetTransform().Find(name.substr(slash + 1));
        if (child && child->Object().ActiveInHierarchy()) return &child->Object();
    }
    return nullptr;
}

// ---------------------------------------------------------------- life cycle

void World::MakeLive(SceneObject& root) {
    std::vector<SceneObject*> objects;
    ForSubtree(root, [&](SceneObject& o) {
        o.live_ = true;
        objects.push_back(&o);
    });
    liveObjects_ += static_cast<int>(objects.size());
    ForEachAlive<SceneObject>(objects, [&](SceneObject& object) {
        // The components as they were: a creation hook may add more, which are created as added.
        std::vector<Component*> components;
        for (auto& c : object.components_) components.push_back(c.get());
        ForEachAlive<Component>(components, [&](Component& component) {
            if (component.created_ || object.destroyed_) return;
            component.created_ = true;
            GuardedHook(component, "OnCreate", [&] { component.OnCreate(); });
        });
        if (!object.destroyed_ && object.ActiveInHierarchy()) {
            ForEachAlive<Component>(components, [&](Component& c) { Enable(c); });
        }
    });
}

void World::OnComponentAdded(Component& component) {
    SceneObject& object = component.Object();
    if (!object.live_ || object.destroyed_) return;
    component.created_ = true;
    GuardedHook(component, "OnCreate", [&] { component.OnCreate(); });
    if (!object.destroyed_ && object.ActiveInHierarchy()) Enable(component);
}

void World::Enable(Component& component) {
    if (component.enabled_ || component.object_->destroyed_) return;
    component.enabled_ = true;
    const unsigned hooks = component.StepHooks();
    const bool inList[kListKinds] = {true, (hooks & Component::kFixedStepHook) != 0,
                                     (hooks & Component::kFrameHook) != 0};
    for (int kind = 0; kind < kListKinds; ++kind) {
        if (!inList[kind]) continue;
        std::vector<Component*>& members = lists_[kind].members;
        component.listIndex_[kind] = static_cast<int>(members.size());
        members.push_back(&component);
    }
    if (!component.started_) pendingStart_.push_back(&component);
    GuardedHook(component, "OnEnable", [&] { component.OnEnable(); });
}

void World::Disable(Component& component) {
    if (!component.enabled_) return;
    component.enabled_ = false;
    RemoveFromLive(component);
    StopRoutinesOf(component);
    GuardedHook(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::RemoveFromLive(Component& component) {
    for (int kind = 0; kind < kListKinds; ++kind) {
        int& index = component.listIndex_[kind];
        if (index < 0) continue;
        lists_[kind].members[index] = nullptr;
        ++lists_[kind].gaps;
        index = -1;
    }
}

void World::CompactLive() {
    for (int kind = 0; kind < kListKinds; ++kind) {
        ComponentList& list = lists_[kind];
        // A few gaps are left for later: the passes skip them, and a long text scrolled by
        // switches a label or two every frame.
        if (list.gaps * 8 <= list.members.size()) continue;
        std::erase(list.members, nullptr);
        for (std::size_t i = 0; i < list.members.size(); ++i) {
            list.members[i]->listIndex_[kind] = static_cast<int>(i);
        }
        list.gaps = 0;
    }
}

void World::OnActiveChanged(SceneObject& object, bool nowActive) {
    if (!object.live_ || object.destroyed_) return;
    SetHierarchyActive(object, nowActive);
}

void World::SetHierarchyActive(SceneObject& object, bool active) {
    if (object.destroyed_) return;
    ForEachAlive<Component>(object.components_, [&](Component& component) {
        if (active) {
            Enable(component);
        } else {
            Disable(component);
        }
    });
    ForEachAlive<SceneObject>(object.Children(), [&](SceneObject& child) {
        if (child.activeSelf_) SetHierarchyActive(child, active);
    });
}

void World::Destroy(SceneObject& object) {
    if (object.destroyed_) return;
    MarkDestroyed(object);
    pendingDestroy_.push_back(&object);
}

void World::MarkDestroyed(SceneObject& object) {
    ForSubtree(object, [&](SceneObject& o) {
        o.destroyed_ = true;
        o.token_->alive = false;
        for (auto& component : o.components_) {
            component->token_->alive = false;
            RemoveFromLive(*component);
            StopRoutinesOf(*component);
        }
    });
}

void World::TearDown(SceneObject& object) {
    // Walked as they were: a destruction hook may still add children or components, which go
    // with the object without having lived. (Everything here already reads as destroyed.)
    std::vector<SceneObject*> children;
    for (auto& child : object.children_) children.push_back(child.get());
    for (SceneObject* child : children) TearDown(*child);
    std::vector<Component*> components;
    for (auto& component : object.components_) components.push_back(component.get());
    for (Component* component : components) {
        if (component->enabled_) {
            component->enabled_ = false;
            GuardedHook(*component, "OnDisable", [&] { component->OnDisable(); });
        }
        if (component->created_) {
            GuardedHook(*component, "OnDestroy", [&] { component->OnDestroy(); });
        }
    }
    std::erase_if(pendingStart_, [&](Component* c) { return c->object_ == &object; });
    if (object.live_) --liveObjects_;
    object.live_ = false;
}

void World::ApplyDestroys() {
    while (!pendingDestroy_.empty()) {
        std::vector<SceneObject*> batch;
        batch.swap(pendingDestroy_);
        for (SceneObject* object : batch) TearDown(*object);
        for (SceneObject* object : batch) {
            if (object->parent_) {
                object->parent_->DetachChild(object);  // frees it
                continue;
            }
            auto drop = [&](std::vector<std::unique_ptr<SceneObject>>& roots) {
                std::erase_if(roots, [&](auto& r) { return r.get() == object; });
            };
            drop(persistentRoots_);
            if (scene_) drop(scene_->roots_);
        }
    }
    CompactLive();
}

// ---------------------------------------------------------------- passes

void World::FlushStarts() {
    // Components that stay disabled wait; stop when only those are left.
    auto startable = [](const Component* c) { return c->enabled_; };
    while (std::any_of(pendingStart_.begin(), pendingStart_.end(), startable)) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        ForEachAlive<Component>(batch, [&](Component& component) {
            if (component.started_) return;
            if (!component.enabled_) {
                pendingStart_.push_back(&component);  // waits until it is active again
                return;
            }
            component.started_ = true;
            GuardedHook(component, "OnStart", [&] { component.OnStart(); });
        });
    }
}

template <typename Hook>
void World::ForEachLive(ListKind kind, const char* hookName, Hook hook) {
    // Components enabled during the pass take their first step in the next one; those disabled
    // or destroyed before their turn skip it. Nothing is freed while a pass is under way (objects
    // go in ApplyDestroys, scene loads wait for the end of the frame), so the copy may hold plain
    // pointers and ask each component whether it is still alive.
    if (walks_.size() == walking_) walks_.emplace_back();
    std::vector<Component*>& walk = walks_[walking_++];
    walk.assign(lists_[kind].members.begin(), lists_[kind].members.end());
    for (Component* component : walk) {
        if (!component || !component->token_->alive) continue;
        if (!component->enabled_ || !component->started_) continue;
        GuardedHook(*component, hookName, [&] { hook(*component); });
    }
    --walking_;
    CompactLive();
}

void World::FixedStepPass() {
    FlushStarts();
    ForEachLive(kFixedSteppers, "OnFixedStep", [](Component& c) { c.OnFixedStep(); });
}

void World::FramePass() {
    FlushStarts();
    ForEachLive(kFramers, "OnFrame", [](Component& c) { c.OnFrame(); });
}

void World::BroadcastAppPause(bool paused) {
    ForEachLive(kEnabled, "OnAppPause", [paused](Component& c) { c.OnAppPause(paused); });
}

void World::BroadcastAppQuit() {
    ForEachLive(kEnabled, "OnAppQuit", [](Component& c) { c.OnAppQuit(); });
}

// ---------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Component& host, Routine routine) {
    Routine::Handle coroutine = routine.Release();
    if (!coroutine) return 0;
    // An active object's component may start one while it is being created, before it is
    // enabled; an inactive one may not, since nothing would ever resume it.
    if (!host.object_ || host.object_->destroyed_ || !host.object_->ActiveInHierarchy()) {
        coroutine.destroy();
        Log::Error(host.TypeName() + ": a routine cannot start on an inactive object");
        return 0;
    }
    RoutineHandle handle = nextRoutine_++;
    routines_.push_back({handle, &host, coroutine});
    // It runs at once up to its first wait; the entry may move while it runs, so look it up again.
    RunningRoutine running = routines_.back();
    if (!Resume(running)) {
        for (auto& r : routines_) {
            if (r.handle == handle) r.stopped = true;
        }
    }
    return handle;
}

void World::StopRoutine(RoutineHandle handle) {
    for (auto& routine : routines_) {
        if (routine.handle == handle) routine.stopped = true;
    }
}

void World::StopRoutinesOf(const Component& host) {
    for (auto& routine : routines_) {
        if (routine.host == &host) routine.stopped = true;
    }
}

// Runs the routine to its next wait; false when it has finished (or failed).
bool World::Resume(RunningRoutine& routine) {
    routine.coroutine.resume();
    auto& promise = routine.coroutine.promise();
    if (promise.failure) {
        LogFailure(HookName(*routine.host, "routine"), promise.failure);
        promise.failure = nullptr;
        return false;
    }
    return !routine.coroutine.done();
}

namespace {
bool WaitIsOver(const Routine::promise_type& promise) {
    constexpr double kSlack = 1e-9;  // frame times are sums of floats
    switch (promise.waitKind) {
        case Routine::WaitKind::GameTime:
            return Time::GameTime() + kSlack >= promise.wakeAt;
        case Routine::WaitKind::RealTime:
            return Time::RealTime() + kSlack >= promise.wakeAt;
        default:
            return true;
    }
}
}  // namespace

void World::AdvanceRoutines() {
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (routines_[i].stopped) continue;
        if (!WaitIsOver(routines_[i].coroutine.promise())) continue;
        RunningRoutine running = routines_[i];
        if (!Resume(running)) routines_[i].stopped = true;
    }
    // Routines started during this pass were appended; destroy the stopped ones in one sweep.
    std::erase_if(routines_, [](RunningRoutine& r) {
        if (r.stopped) r.coroutine.destroy();
        return r.stopped;
    });
}

void World::Clear() {
    for (auto& routine : routines_) routine.stopped = true;
    std::erase_if(routines_, [](RunningRoutine& r) {
        r.coroutine.destroy();
        return true;
    });
    if (scene_) {
        for (auto& root : scene_->roots_) MarkDestroyed(*root);
        for (auto& root : scene_->roots_) TearDown(*root);
    }
    for (auto& root : persistentRoots_) MarkDestroyed(*root);
    for (auto& root : persistentRoots_) TearDown(*root);
    pendingDestroy_.clear();
    pendingStart_.clear();
    for (ComponentList& list : lists_) list = {};
    scene_.reset();
    persistentRoots_.clear();
    liveObjects_ = 0;
}

namespace {
const ProcessState::Registration kReset{ProcessState::Stage::World, [] { World::Get().Clear(); }};
}  // namespace

}  // namespace engine
