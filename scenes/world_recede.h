#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

namespace scenes {

// While a panel covers the run (the game-over screen), the world recedes into the sky's colour:
// the camera's fog closes in, so the rings and stripes nearest the camera no longer show through
// behind the panel's texts. It starts `delay` seconds after the panel shows (the crash's burst is
// seen first) and comes back as the panel goes. Sits on the camera.
class WorldRecede : public engine::ComponentOf<WorldRecede> {
  public:
    engine::Ref<engine::SceneObject> cover;
    // The fog's range while receded, and how long the fog takes to get there or back.
    float recededFogStart = 0.0f;
    float recededFogEnd = 2.5f;
    float seconds = 0.35f;
    float delay = 0.0f;

    void OnStart() override;
    void OnFrame() override;

  private:
    float fogStart_ = 0.0f;  // the camera's own range
    float fogEnd_ = 0.0f;
    float receded_ = 0.0f;  // 0 as the camera has it, 1 receded
    float coveredFor_ = 0.0f;
};

}  // namespace scenes
