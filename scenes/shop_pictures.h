#pragma once

#include <string>
#include <vector>

#include "run/game_manager.h"

namespace scenes {

// The shop's pictures, as sprite names of portraits made from the run's own meshes and
// materials: each ball skin on the lit ball, and each background as the tube seen from inside,
// fading into its sky.
struct ShopPictures {
    std::vector<std::string> balls;        // by ball index
    std::vector<std::string> backgrounds;  // by background index
};

// `backdrop` is what a ball stands on: the colour of the cell it is shown in.
ShopPictures MakeShopPictures(const GameManager& controller, engine::Color backdrop);

}  // namespace scenes
