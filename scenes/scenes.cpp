/*
 * Gives the scene manager the build index, name and builder function of both scenes.
 */
#include "scenes/scenes.h"

#include "platform/scene.h"
#include "scenes/main_scene.h"
#include "scenes/startup_scene.h"

void RegisterGameScenes() {
    engine::SceneManager::Register(scenes::kStartupSceneIndex, scenes::kStartupSceneName,
                                   scenes::BuildStartupScene);
    engine::SceneManager::Register(1, "Main", scenes::BuildMainScene);
}
