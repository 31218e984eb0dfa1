/*
 * Sets the camera's vertical field of view so that a circle around the track's axis stays in view,
 * then widens it with the run's speed. The costly fit is cached and redone only when its inputs
 * change, while the widening is worked out on each call.
 */
#include "scenes/camera_fit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "run/pipe.h"

namespace scenes {
namespace {

constexpr int kCircleSamples = 48;
constexpr float kMaxFieldOfView = 120.0f;

}  // namespace

float CameraFit::FittingFieldOfView(const engine::Camera& camera, float aspect) const {
    // A point at view depth d and offset (x, y) is in view when x / d <= margin * aspect * t
    // and y / d <= margin * t, t being the tangent of half the vertical field.
    const engine::Mat4 view = camera.ViewMatrix();
    float tangent = 0.0f;
    // Samples stand 7.5 degrees apart, and the largest tangent any of them needs wins. A point 1.6
    // to the side at depth 4, with aspect 0.5 and margin 1, needs 1.6 / (4 * 0.5) = 0.8, a field
    // of about 77 degrees.
    for (int i = 0; i < kCircleSamples; ++i) {
        float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSamples;
        engine::Vec4 world{fitRadius * std::cos(angle), fitRadius * std::sin(angle), fitNearZ, 1};
        engine::Vec4 seen = view * world;
        // The view looks down negative z; the floor keeps a point at or behind the camera from
        // dividing by zero or turning the tangent negative.
        float depth = std::max(-seen.z, 0.01f);
        tangent = std::max(tangent, std::abs(seen.x) / (depth * aspect * fitMargin));
        tangent = std::max(tangent, std::abs(seen.y) / (depth * fitMargin));
    }
    return glm::degrees(2.0f * std::atan(tangent));
}

float CameraFit::FieldOfView(const engine::Camera& camera, float aspect, float speed) const {
    return Widened(FittingFieldOfView(camera, aspect), speed);
}

float CameraFit::Widened(float fitted, float speed) const {
    // At the start speed of 0.5 or below nothing is added. The 120 degree cap comes last, so it
    // also limits a fit that is wider by itself.
    float widen = std::clamp((speed - Pipe::kStartSpeed) * widenPerSpeed, 0.0f, maxWiden);
    return std::min(std::max(baseFieldOfView, fitted) + widen, kMaxFieldOfView);
}

void CameraFit::Apply() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    float aspect =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    const engine::Mat4 view = camera->ViewMatrix();
    const Fit& last = lastFit_;
    // The base field and the widening settings are not compared here, since they are applied
    // afresh below and never stored in the cached fit.
    if (view != last.view || aspect != last.aspect || fitRadius != last.radius ||
        fitNearZ != last.nearZ || fitMargin != last.margin) {
        lastFit_ = {view,     aspect,    fitRadius,
                    fitNearZ, fitMargin, FittingFieldOfView(*camera, aspect)};
    }
    camera->fieldOfView =
        Widened(lastFit_.fieldOfView, speed_.Follow(Pipe::MOVE_SPEED, engine::Time::DeltaTime()));
}

}  // namespace scenes
