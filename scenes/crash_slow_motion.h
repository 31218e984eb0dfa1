#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

namespace scenes {

// For a moment after the ball bursts, the picture plays the burst in slow motion and then
// catches up with the world, so the crash is seen before the game-over screen moves in. Only the
// picture lags: each fragment is filmed as it flies and drawn where it stood a little earlier,
// while the world, the rules and the dump go on at full speed.
class CrashSlowMotion : public engine::ComponentOf<CrashSlowMotion> {
  public:
    engine::Ref<engine::SceneObject> ball;
    float slowSeconds = 0.45f;     // the picture runs at `rate` this long,
    float rate = 0.25f;            //
    float catchUpSeconds = 0.35f;  // then catches up with the world this smoothly

    // How far into the burst the picture is when the world is `seconds` into it.
    float PictureTime(float seconds) const;
    bool Playing() const { return since_ >= 0.0f; }

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

  private:
    struct Sample {
        float time;
        engine::Vec3 position;
    };
    struct Filmed {
        engine::Ref<engine::SceneObject> fragment;
        std::vector<Sample> samples;
    };

    void Begin();
    void Film();
    void Stop();

    std::vector<Filmed> filmed_;
    float since_ = -1.0f;
    bool ballWasUp_ = false;
};

}  // namespace scenes
