#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

// A perspective camera looking down its object's +z. The main camera's background colour fills
// the screen before anything is drawn. The view puts world +x on the right of the screen when
// looking down +z (the game's track runs along +z and steering right turns about +z), so the view
// is a mirror image of a right-handed one: front faces are clockwise on screen.
class Camera : public ComponentOf<Camera> {
  public:
    Color backgroundColor{0.1f, 0.1f, 0.15f, 1.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 200.0f;
    // Distances from the camera over which surfaces fade into the background colour; by default
    // they fade out just before the far clip, so nothing pops out of nothing.
    float fogStart = 150.0f;
    float fogEnd = 200.0f;
    // Darker corners, drawn into the world's own pixels. Each pixel keeps
    // 1 - strength * t^power of its colour, where t runs from 0 at `start` of the way from the
    // screen's centre to a corner (measured across the screen's width and height as 0 to 1) to 1
    // at the corner. A strength of 0 draws none.
    struct Vignette {
        float strength = 0.0f;
        float start = 0.5f;
        float power = 1.0f;
    };
    Vignette vignette;
    bool isMain = true;

    // The first active main camera; empty when there is none.
    static Ref<Camera> Main();

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    // Screen pixels (y from the bottom) and the distance in front of the camera in z.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // The inverse: the world point at screen pixels (x, y) and distance z in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    // Pixels to 0..1 across the screen (x from the left, y from the bottom).
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
