// Game-time tweens.
//
// Guarantees: a tween ends at its target value exactly (its ease at 1), in the frame its time
// runs out, and then calls its completion once; a tween whose target is destroyed stops
// quietly, without its completion; a killed tween neither moves its target again nor completes.
// A completion may start new tweens, and one that fails is logged without stopping the others.
//
// How: the running tweens are a list, so that the tween a caller is configuring stays where it
// is while others are added. Each frame adds its game time to every tween, applies the eased
// share of its duration through a closure that reaches the target by a reference and says
// whether it still lives, and erases the tweens that finished or were killed.
//
// Data: for each tween its target's life token, the closure, its duration and the time run, its
// ease, its completion and whether it was killed.
#include "platform/tween.h"

#include <cmath>
#include <list>
#include <numbers>

#include "platform/guard.h"
#include "platform/process_state.h"
#include "platform/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {
namespace {

// A list keeps element addresses and iterators valid while others are added, which the references
// returned by Start and the loop in Advance rely on.
std::list<Tween>& Running() {
    static std::list<Tween> tweens;
    return tweens;
}

}  // namespace

// Every curve runs from 0 at t = 0 to 1 at t = 1. InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75,
// its halves mirroring each other.
float ApplyEase(Ease ease, float t) {
    constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    }
    return t;
}

// The token lets Kill find the tween by its target, while the Ref lets the closure notice that the
// target is gone and return false, which ends the tween without its completion call.
template <typename Target, typename Apply>
Tween& Tweens::Start(Target& target, float duration, Apply apply) {
    Tween& tween = Running().emplace_back();
    tween.targetToken_ = TokenOf(&target);
    tween.duration_ = duration;
    Ref<Target> ref(&target);
    tween.apply_ = [ref, apply](float eased) {
        Target* t = ref.Get();
        if (!t) return false;
        apply(*t, eased);
        return true;
    };
    return tween;
}

Tween& Tweens::Scale(SceneObject& target, const Vec3& to, float duration) {
    Vec3 from = target.GetTransform().LocalScale();
    return Start(target, duration, [from, to](SceneObject& o, float k) {
        o.GetTransform().SetLocalScale(glm::mix(from, to, k));
    });
}

Tween& Tweens::AnchoredY(RectTransform& target, float to, float duration) {
    float from = target.anchoredPosition.y;
    return Start(target, duration, [from, to](RectTransform& r, float k) {
        r.anchoredPosition.y = from + (to - from) * k;
    });
}

Tween& Tweens::TextAlpha(Text& target, float to, float duration) {
    float from = target.color.a;
    return Start(target, duration,
                 [from, to](Text& text, float k) { text.color.a = from + (to - from) * k; });
}

// Marks instead of erasing because a completion callback may call this while Advance is iterating
// over the list.
void Tweens::KillByToken(const std::shared_ptr<LifeToken>& token) {
    for (Tween& tween : Running()) {
        if (tween.targetToken_ == token) tween.killed_ = true;
    }
}

void Tweens::Kill(const SceneObject& target) {
    KillByToken(target.Token());
}
void Tweens::Kill(const Component& target) {
    KillByToken(target.Token());
}

void Tweens::SetDimensionMode2D(bool) {}

int Tweens::ActiveCount() {
    return static_cast<int>(Running().size());
}

void Tweens::Advance(float dt) {
    auto& running = Running();
    for (auto it = running.begin(); it != running.end();) {
        Tween& tween = *it;
        bool finished = tween.killed_;
        if (!finished) {
            tween.elapsed_ += dt;
            // A duration of zero or less finishes on the first step and avoids the division.
            // Overshoot is cut to 1, so the last step applies the end value.
            float t =
                tween.duration_ <= 0 ? 1.0f : std::min(1.0f, tween.elapsed_ / tween.duration_);
            bool alive = tween.apply_(ApplyEase(tween.ease_, t));
            finished = !alive || t >= 1.0f;
            if (alive && t >= 1.0f && tween.onComplete_) {
                // Tweens started here are appended to the list, so this same pass reaches them and
                // already advances them by dt.
                auto done = tween.onComplete_;  // may start new tweens
                Guarded("tween completion", done);
            }
        }
        it = finished ? running.erase(it) : std::next(it);
    }
}

void Tweens::Reset() {
    Running().clear();
}

namespace {
const ProcessState::Registration kReset{ProcessState::Stage::Engine, [] { Tweens::Reset(); }};
}  // namespace

}  // namespace engine
