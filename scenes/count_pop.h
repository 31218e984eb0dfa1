#pragma once

#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace scenes {

// Juice for a counter label of the HUD (the score, the rubies): whenever the number it shows
// grows, the label punches up in size and a "+1" floats off it, or sparks fly from `sparkFrom`.
// It only watches the text the game writes; it changes nothing the game reads.
class CountPop : public engine::ComponentOf<CountPop> {
  public:
    bool floatGain = true;                       // "+1" rising from the label
    engine::Ref<engine::SceneObject> sparkFrom;  // sparks burst from here (the ruby icon)
    engine::Color sparkColor{1.0f, 0.85f, 0.3f, 1.0f};
    float punch = 0.28f;  // extra size at the peak, as a share
    float punchSeconds = 0.2f;

    void OnStart() override;
    void OnFrame() override;

  private:
    void Pop(int gain);
    void FloatGain(int gain);
    void Sparks();

    int shown_ = 0;
    int baseSize_ = 0;
    float punchLeft_ = 0.0f;
    unsigned seed_ = 7;
};

// A UI element that drifts and fades out, then removes itself: the "+1" and the sparks.
class Drift : public engine::ComponentOf<Drift> {
  public:
    engine::Vec2 velocity{0.0f};  // canvas units per second
    float seconds = 0.6f;

    void OnStart() override;
    void OnFrame() override;

  private:
    float age_ = 0.0f;
    engine::Color startColor_{1.0f};
};

}  // namespace scenes
