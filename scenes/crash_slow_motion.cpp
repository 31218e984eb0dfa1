/*
 * Delays only where fragments are drawn after the ball goes down. The ball's change from active to
 * inactive starts a recording of the live fragments; from then on each frame adds their true
 * positions and draws them at an earlier point of their own tracks. It ends when the picture has
 * caught up, the ball is back or the component is disabled, and each of these goes through Stop,
 * which hands drawing back to the real positions.
 */
#include "scenes/crash_slow_motion.h"

#include <algorithm>

#include "platform/mesh_renderer.h"
#include "platform/time.h"
#include "run/burst.h"

namespace scenes {
namespace {

// Where a filmed fragment stood at `time`, between the two samples around it.
engine::Vec3 Replay(const auto& samples, float time) {
    // Needs at least one sample, in rising order of time.
    auto after = std::find_if(samples.begin(), samples.end(),
                              [time](const auto& s) { return s.time >= time; });
    if (after == samples.begin()) return after->position;
    if (after == samples.end()) return samples.back().position;
    const auto& before = *(after - 1);
    const float span = after->time - before.time;
    const float t = span > 0.0f ? (time - before.time) / span : 1.0f;
    return glm::mix(before.position, after->position, t);
}

}  // namespace

float CrashSlowMotion::PictureTime(float seconds) const {
    if (seconds <= slowSeconds) return rate * seconds;
    // With the defaults the picture is at 0.1125 when the slow part ends, 0.3375 behind; halfway
    // through the catch-up it is 0.16875 behind, and at 0.8 it is level.
    const float lag = (1.0f - rate) * slowSeconds;
    const float u = std::min(1.0f, (seconds - slowSeconds) / catchUpSeconds);
    return seconds - lag * (1.0f - u * u * (3.0f - 2.0f * u));
}

void CrashSlowMotion::OnStart() {
    ballWasUp_ = ball && ball->ActiveInHierarchy();
}

void CrashSlowMotion::OnFrame() {
    const bool ballUp = ball && ball->ActiveInHierarchy();
    if (ballWasUp_ && !ballUp) Begin();
    if (ballUp && Playing()) Stop();
    ballWasUp_ = ballUp;
    if (!Playing()) return;
    since_ += engine::Time::DeltaTime();
    if (since_ >= slowSeconds + catchUpSeconds) {
        Stop();
        return;
    }
    Film();
}

void CrashSlowMotion::OnDisable() {
    Stop();
}

void CrashSlowMotion::Begin() {
    Stop();
    since_ = 0.0f;
    for (const auto& fragment : Fragments::Live()) {
        // The sample at time 0 gives Replay a starting point from before the first filmed frame.
        filmed_.push_back({fragment, {{0.0f, fragment->GetTransform().Position()}}});
    }
}

void CrashSlowMotion::Film() {
    const float picture = PictureTime(since_);
    // Fragments can go away in mid-flight, and the loop below dereferences each one.
    std::erase_if(filmed_, [](const Filmed& f) { return !f.fragment; });
    for (Filmed& filmed : filmed_) {
        filmed.samples.push_back({since_, filmed.fragment->GetTransform().Position()});
        if (auto* renderer = filmed.fragment->GetComponent<engine::MeshRenderer>()) {
            renderer->drawnPosition = Replay(filmed.samples, picture);
        }
    }
}

void CrashSlowMotion::Stop() {
    for (const Filmed& filmed : filmed_) {
        if (!filmed.fragment) continue;
        if (auto* renderer = filmed.fragment->GetComponent<engine::MeshRenderer>()) {
            renderer->drawnPosition.reset();
        }
    }
    filmed_.clear();
    since_ = -1.0f;
}

}  // namespace scenes
