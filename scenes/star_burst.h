#pragma once

#include "platform/math.h"
#include "platform/scene_object.h"

namespace scenes {

// How a burst of stars looks: how many, their colour and size, how fast and for how long they
// fly out before they have faded.
struct StarBurst {
    int count = 7;
    engine::Color color{1.0f, 0.85f, 0.3f, 1.0f};
    float size = 22.0f;
    float speed = 160.0f;  // canvas units per second, give or take 15%
    float seconds = 0.45f;
};

// Stars flying out from the UI element `from` in every direction, beside it under its parent; the
// look's own dice `seed` spreads them, so the game's generator is never touched.
void BurstStars(const engine::SceneObject& from, const StarBurst& look, unsigned seed);

}  // namespace scenes
