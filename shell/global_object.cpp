#include "shell/global_object.h"

#include "platform/process_state.h"

void GlobalObjectManager::Retain(std::shared_ptr<IGlobalObject> go) {
    _globalObjects.push_back(std::move(go));
}

void GlobalObjectManager::Retain(engine::SceneObject& go) {
    engine::SceneObject::KeepAcrossScenes(&go);
    _sceneObjects.emplace_back(&go);
}

void GlobalObjectManager::Release() {
    for (const auto& go : _globalObjects) go->Release();
    for (const auto& go : _sceneObjects) engine::SceneObject::Destroy(go.Get());
    _globalObjects.clear();
    _sceneObjects.clear();
    ResourcesCleanUp();
}

void GlobalObjectManager::ResourcesCleanUp() {
    // Clips, meshes and materials are shared and freed with their last user, so there is no
    // cache of unreferenced assets to empty.
}

namespace {
const engine::ProcessState::Registration kReset{engine::ProcessState::Stage::Game,
                                                [] { GlobalObjectManager::Release(); }};
}  // namespace
