#pragma once

#include "platform/component.h"

namespace scenes {

// Grows its object with its distance from the main camera, so that something small (a ruby's
// halo) still reads from far down the tube: nothing at `near` and closer, `farScale` from `far`
// on. Only the look grows: the object has no collider of its own.
class SeenFromAfar : public engine::ComponentOf<SeenFromAfar> {
  public:
    float near = 5.0f;
    float far = 25.0f;
    float farScale = 2.6f;

    void OnFrame() override;
};

}  // namespace scenes
