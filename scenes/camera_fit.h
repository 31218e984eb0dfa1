#pragma once

#include "platform/camera.h"
#include "platform/component.h"
#include "scenes/speed_look.h"

namespace scenes {

// Keeps the ball's whole circle round the tube and the rings around it in view on every screen
// shape: the vertical field of view is the scene's own where that is wide enough, and opens up on
// narrow portrait screens so the ball never leaves the sides. On top of that the view widens a
// as the track speeds up (following each rise smoothly), so the player feels the speed.
class CameraFit : public engine::ComponentOf<CameraFit> {
  public:
    float baseFieldOfView = 64.0f;  // degrees, vertical, on screens wide enough for it
    float fitRadius = 1.9f;         // the circle round the tube's axis that stays in view
    float fitNearZ = -0.25f;        // the circle's plane nearest the camera
    float fitMargin = 0.9f;         // the circle's extent as a share of the half screen
    float widenPerSpeed = 30.0f;    // degrees per unit of speed above the starting speed
    float maxWiden = 18.0f;         // degrees

    // The narrowest vertical field of view that holds the circle at this aspect (width / height).
    float FittingFieldOfView(const engine::Camera& camera, float aspect) const;
    // What the camera shows at this aspect and track speed.
    float FieldOfView(const engine::Camera& camera, float aspect, float speed) const;

    void OnStart() override { Apply(); }
    void OnFrame() override { Apply(); }

  private:
    // The last fit and what it was worked out for: sampling the circle costs more than the rest
    // of the camera's frame, and the camera seldom moves.
    struct Fit {
        engine::Mat4 view{0.0f};
        float aspect = 0, radius = 0, nearZ = 0, margin = 0;
        float fieldOfView = 0;
    };

    float Widened(float fitted, float speed) const;
    void Apply();

    FeltSpeed speed_;

    Fit lastFit_;
};

}  // namespace scenes
