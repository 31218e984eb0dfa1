#pragma once

#include "platform/scene.h"
#include "run/game_manager.h"
#include "sdk/base_controller.h"

namespace scenes {

// The canvas "Canvas" with every screen of the game scene: home, the playing HUD, pause, game
// over, the continue offer, settings, shop and evaluation. Fills the run controller's panel and
// text fields and wires each control to the operation of the same purpose, of the run controller
// or of the scene controller. Only the home screen is shown when the scene loads.
void BuildPanels(engine::Scene& scene, GameManager& controller, MainController& sceneController);

}  // namespace scenes
