/*
 * Watches the ball from frame to frame and, when it goes from active to inactive, shakes this
 * object for a set time.
 */
#include "scenes/crash_shake.h"

#include <cmath>

#include "platform/scene_object.h"
#include "platform/time.h"

namespace scenes {

void CrashShake::OnStart() {
    rest_ = GetTransform().LocalPosition();
    ballWasUp_ = ball && ball->ActiveInHierarchy();
}

void CrashShake::OnFrame() {
    const bool ballUp = ball && ball->ActiveInHierarchy();
    if (ballWasUp_ && !ballUp) left_ = seconds;
    ballWasUp_ = ballUp;
    if (left_ <= 0.0f) return;
    left_ = std::max(0.0f, left_ - engine::Time::DeltaTime());
    const float fade = left_ / seconds;
    // Two sines at unrelated rates read as a jolt without a dice roll.
    const float k = static_cast<float>(++step_);
    const engine::Vec3 jolt{std::sin(k * 2.9f), std::sin(k * 3.7f + 1.3f), 0.0f};
    // Offset from the rest position, so jolts never accumulate; the fade reaches 0 on the last
    // frame, which puts the object back exactly.
    GetTransform().SetLocalPosition(rest_ + jolt * (strength * fade * fade));
}

}  // namespace scenes
