#pragma once

#include <functional>
#include <memory>

#include "platform/math.h"
#include "platform/ref.h"

namespace engine {

class SceneObject;
class RectTransform;
class Text;

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad };

float ApplyEase(Ease ease, float t);

// A running tween; configure it right after creating it.
class Tween {
  public:
    Tween& SetEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    Tween& OnComplete(std::function<void()> done) {
        onComplete_ = std::move(done);
        return *this;
    }

  private:
    friend class Tweens;
    std::shared_ptr<LifeToken> targetToken_;
    std::function<bool(float eased)> apply_;  // false once the target is gone
    float duration_ = 0;
    float elapsed_ = 0;
    Ease ease_ = Ease::Linear;
    std::function<void()> onComplete_;
    bool killed_ = false;
};

// Game-time tweens of scale, anchored y and text alpha, advanced once per frame.
class Tweens {
  public:
    static Tween& Scale(SceneObject& target, const Vec3& to, float duration);
    static Tween& AnchoredY(RectTransform& target, float to, float duration);
    static Tween& TextAlpha(Text& target, float to, float duration);
    // Stops every tween of the target without completing it.
    static void Kill(const SceneObject& target);
    static void Kill(const Component& target);
    // The tweening package's 2D mode switch; kept for callers, it changes nothing here.
    static void SetDimensionMode2D(bool on);
    static int ActiveCount();

    static void Advance(float dt);
    static void Reset();

  private:
    template <typename Target, typename Apply>
    static Tween& Start(Target& target, float duration, Apply apply);
    static void KillByToken(const std::shared_ptr<LifeToken>& token);
};

}  // namespace engine
