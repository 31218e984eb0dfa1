#pragma once

#include "platform/scene.h"

namespace scenes {

// The game scene "Main": the tube, the ball, the run controller with its templates, every screen
// from home to the continue offer, and the game master the scene controller keeps alive.
void BuildMainScene(engine::Scene& scene);

}  // namespace scenes
