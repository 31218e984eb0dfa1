#pragma once

#include <memory>
#include <vector>

#include "platform/material.h"
#include "platform/math.h"

namespace scenes {

// Every material of the game scene, made once per scene build and shared by the templates.
struct SceneMaterials {
    std::vector<std::shared_ptr<engine::Material>> tubes;   // by background index
    std::vector<engine::Color> skies;                       // by background index
    std::vector<std::shared_ptr<engine::Material>> bricks;  // by brick colour index
    std::vector<std::shared_ptr<engine::Material>> balls;   // by ball skin index
    std::shared_ptr<engine::Material> ruby;
    std::shared_ptr<engine::Material> rubyHalo;
    std::shared_ptr<engine::Material> rubyShard;
    std::shared_ptr<engine::Material> smoke;
    std::shared_ptr<engine::Material> lightBands;  // the stripes of one segment kind
    std::shared_ptr<engine::Material> darkBands;   // and of the other
};

SceneMaterials MakeSceneMaterials();

}  // namespace scenes
