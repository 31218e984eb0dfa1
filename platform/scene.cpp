/*
 * Keeps a process-wide list of scene builders and switches the active scene. Both Load overloads
 * only store a pending index, which ApplyPending later takes and passes to LoadNow. That runs the
 * builder on a fresh scene, hands the scene to the world and then raises the loaded event. Objects
 * made through a Scene are stored under a parent, as a root or as a template, without being made
 * live.
 */
#include "platform/scene.h"

#include <map>
#include <optional>

#include "platform/guard.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/world.h"

namespace engine {
namespace {

struct Entry {
    std::string name;
    SceneManager::Builder builder;
};

struct Registry {
    std::map<int, Entry> scenes;
    std::optional<int> pending;
    Event<Scene&> loaded;
    std::uint64_t loads = 0;
};

// Constructed on first use, so code running during static initialization can already register
// scenes.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    // Taken before the pointer is moved away; the object itself stays at the same address, so the
    // reference remains valid.
    SceneObject& created = *object;
    if (parent) {
        parent->AdoptChild(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return created;
}

SceneObject& Scene::CreateTemplate(std::string name) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    object->isTemplate_ = true;
    templates_.push_back(std::move(object));
    return *templates_.back();
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> roots;
    for (const auto& root : roots_) {
        if (!root->IsDestroyed()) roots.push_back(root.get());
    }
    return roots;
}

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    // Registering an index again replaces its earlier name and builder.
    TheRegistry().scenes[buildIndex] = {std::move(name), std::move(builder)};
}

// The load count is kept, so a count remembered from before the reset is not handed out a second
// time.
void SceneManager::ClearRegistry() {
    TheRegistry().scenes.clear();
    TheRegistry().pending.reset();
    TheRegistry().loaded.Clear();
}

bool SceneManager::Has(int buildIndex) {
    return TheRegistry().scenes.contains(buildIndex);
}

std::vector<std::pair<int, std::string>> SceneManager::Registered() {
    std::vector<std::pair<int, std::string>> list;
    for (auto& [index, entry] : TheRegistry().scenes) list.emplace_back(index, entry.name);
    return list;
}

void SceneManager::Load(int buildIndex) {
    if (!Has(buildIndex)) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    // There is one pending slot: when several loads are requested before it is applied, the last
    // one wins.
    TheRegistry().pending = buildIndex;
}

void SceneManager::Load(std::string_view name) {
    // The map is ordered by build index, so of two scenes sharing a name the one with the lower
    // index is chosen.
    for (auto& [index, entry] : TheRegistry().scenes) {
        if (entry.name == name) {
            TheRegistry().pending = index;
            return;
        }
    }
    Log::Error("no scene named \"" + std::string(name) + "\"");
}

void SceneManager::LoadNow(int buildIndex) {
    auto it = TheRegistry().scenes.find(buildIndex);
    if (it == TheRegistry().scenes.end()) {
        Log::Error("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    // Called from a hook or handler, it waits for the end of the frame like Load: the code that
    // called the hook still walks the objects this would free.
    if (InsideGuard()) {
        TheRegistry().pending = buildIndex;
        return;
    }
    auto scene = std::make_unique<Scene>(it->second.name, buildIndex);
    Builder builder = it->second.builder;  // the builder may re-register scenes
    // A failing builder leaves what it made so far; the error is in the log.
    Guarded("building scene \"" + scene->Name() + "\"", [&] { builder(*scene); });
    // The old scene stays in place while the builder runs. Ownership moves to the world here,
    // which is why the event below fetches the scene through ActiveScene.
    World::Get().ReplaceScene(std::move(scene));
    // Counted before the event is raised, so a listener that reads LoadCount sees the new scene's
    // number.
    ++TheRegistry().loads;
    TheRegistry().loaded.Raise(*World::Get().ActiveScene());
}

Scene* SceneManager::Active() {
    return World::Get().ActiveScene();
}

std::uint64_t SceneManager::LoadCount() {
    return TheRegistry().loads;
}

Event<Scene&>& SceneManager::SceneLoaded() {
    return TheRegistry().loaded;
}

bool SceneManager::ApplyPending() {
    auto& pending = TheRegistry().pending;
    if (!pending) return false;
    int index = *pending;
    // Emptied before loading, so that a Load requested by the builder or a listener stays pending
    // for the next call instead of being wiped.
    pending.reset();
    LoadNow(index);
    return true;
}

namespace {
const ProcessState::Registration kReset{ProcessState::Stage::Engine,
                                        [] { SceneManager::ClearRegistry(); }};
}  // namespace

}  // namespace engine
