#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/material.h"

namespace scenes {

// The track's speed as the eye takes it in: each rise is followed over about half a second
// rather than in a step, and a drop (a new run starts slow again) is taken at once.
class FeltSpeed {
  public:
    static constexpr float kRiseSeconds = 0.5f;
    // Where the look has changed as far as it goes: the starting speed plus six rises.
    static constexpr float kFullSpeed = 1.1f;

    // Follows `speed` over a frame of `seconds`; the speed now felt.
    float Follow(float speed, float seconds);
    float Speed() const { return felt_; }
    // 0 at the starting speed, 1 at kFullSpeed and above.
    float Share() const;

  private:
    float felt_ = -1.0f;  // below any speed: the first Follow takes the speed as it is
};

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
