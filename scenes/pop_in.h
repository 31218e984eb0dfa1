#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scenes {

// The scale of something popping in, at share `t` (0..1) of its pop: from nothing, swelling past
// its size by `overshoot` on the way, and settling at exactly 1.
inline float PopInScale(float t, float overshoot) {
    t = std::clamp(t, 0.0f, 1.0f);
    return std::max(0.01f, t * (1 + overshoot * std::sin(t * std::numbers::pi_v<float>)));
}

}  // namespace scenes
