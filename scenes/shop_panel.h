#pragma once

#include "platform/scene.h"
#include "run/game_manager.h"

namespace scenes {

// The shop "ShopPanel" under the canvas, hidden: the ball and background tabs with their bars,
// a scroll list of cells per tab (the item's picture, lock and tick), the random-mode toggle of
// each tab, the ruby balance, the random purchase "RandomBtn" with its price, the watch-an-advert
// button, the result frame with the drawn item's picture and OK, and a close control. Becomes the
// run controller's shop panel.
void BuildShopPanel(engine::Scene& scene, engine::SceneObject& canvas, GameManager& controller);

// The floating prompt's label; it goes over every screen, so it is the canvas's last child.
void BuildTextPrompt(engine::Scene& scene, engine::SceneObject& canvas);

}  // namespace scenes
