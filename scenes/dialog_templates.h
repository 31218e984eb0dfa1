#pragma once

#include "platform/scene.h"
#include "run/game_manager.h"

namespace scenes {

// The dialogs of the game scene, drawn above every other screen of the canvas: the controller
// "Dialogs" with its overlay and a template for every dialog type the game asks for, the pause
// dialog wired to the run, and the places that offer the quit and rate dialogs.
void BuildDialogs(engine::Scene& scene, engine::SceneObject& canvas, GameManager& controller);

}  // namespace scenes
