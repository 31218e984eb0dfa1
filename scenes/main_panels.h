#pragma once

#include "platform/scene.h"
#include "run/game_manager.h"

namespace scenes {

// The canvas "Canvas" with every screen of the game scene: home, the playing HUD, pause, game
// over, the continue offer, settings, shop and evaluation. Fills the controller's panel and text
// fields and wires each control to the controller's operation of the same purpose. Only the home
// screen is shown when the scene loads.
void BuildPanels(engine::Scene& scene, GameManager& controller);

}  // namespace scenes
