#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace scenes {

// On the camera: the moment the ball bursts, the picture shakes briefly and leans in, so the
// crash is felt. It watches the ball's object, which the crash deactivates, and puts the camera
// back exactly where it was when the shake ends.
class CrashShake : public engine::ComponentOf<CrashShake> {
  public:
    engine::Ref<engine::SceneObject> ball;
    float seconds = 0.4f;
    float strength = 0.14f;  // units at the start, dying away

    void OnStart() override;
    void OnFrame() override;

  private:
    engine::Vec3 rest_{0.0f};
    float left_ = 0.0f;
    bool ballWasUp_ = false;
    unsigned step_ = 0;
};

}  // namespace scenes
