#pragma once

#include "platform/scene_object.h"

namespace autoplay {

// Turns the demo's own object into a small overlay that says the game is playing itself ("演示")
// and how to take over; it goes when the demo's object goes.
void AddDemoBanner(engine::SceneObject& demo);

}  // namespace autoplay
