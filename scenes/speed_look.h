#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/material.h"
#include "scenes/felt_speed.h"

namespace scenes {

// The world's look follows the track's speed, so that a fast run looks fast: the stripes
// streaming past along the tube brighten and warm, and the corners close in (the camera's
// vignette). Sits on the camera; the field of view's widening is the camera fit's.
class SpeedLook : public engine::ComponentOf<SpeedLook> {
  public:
    // A material whose colour goes from `calm` at the starting speed to `fast` at full speed.
    struct Shift {
        std::shared_ptr<engine::Material> material;
        engine::Color calm;
        engine::Color fast;
    };
    std::vector<Shift> shifts;
    float calmVignette = 0.55f;
    float fastVignette = 0.85f;

    void OnStart() override { Apply(); }
    void OnFrame() override { Apply(); }

  private:
    void Apply();

    FeltSpeed speed_;
};

}  // namespace scenes
