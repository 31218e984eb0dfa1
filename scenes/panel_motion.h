#pragma once

// How things come onto the screen: a panel rising into place, a piece popping in.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/component.h"
#include "platform/math.h"

namespace scenes {

// A panel that moves in rather than appearing on one frame: each time it is shown it waits
// `delay` seconds (so what happened under it is seen first), then rises from `offset` below its
// place and fades in over `seconds`. Only its picture moves: the panel is shown, laid out and
// pressable from the first frame, as the game expects.
class PanelMotion : public engine::ComponentOf<PanelMotion> {
  public:
    float delay = 0.0f;
    float seconds = 0.3f;
    engine::Vec2 offset{0.0f, -80.0f};

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

  private:
    void Place(float progress);

    engine::Vec2 rest_{0.0f};
    float age_ = 0.0f;
    bool moving_ = false;
};

// The scale of something popping in, at share `t` (0..1) of its pop: from nothing, swelling past
// its size by `overshoot` on the way, and settling at exactly 1.
inline float PopInScale(float t, float overshoot) {
    t = std::clamp(t, 0.0f, 1.0f);
    return std::max(0.01f, t * (1 + overshoot * std::sin(t * std::numbers::pi_v<float>)));
}

}  // namespace scenes
