#include "scenes/scenes.h"

#include "platform/scene.h"
#include "scenes/main_scene.h"

void RegisterGameScenes() {
    engine::SceneManager::Register(1, "Main", scenes::BuildMainScene);
}
