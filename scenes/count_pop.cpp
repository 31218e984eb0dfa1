/*
 * Turns growth of a label's number into motion. Each frame the label's text is parsed and compared
 * with the last number seen; a larger one restarts the size punch and spawns short-lived elements.
 * The floating gain is a new sibling of the label, and from then on its own Drift moves, fades and
 * destroys it, with no link back to the counter.
 */
#include "scenes/count_pop.h"

#include <charconv>
#include <cmath>

#include "platform/scene_object.h"
#include "platform/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/star_burst.h"

namespace scenes {
namespace {

constexpr int kSparks = 7;
// How far towards white a drifting element has gone by the time it is gone.
constexpr float kLightening = 0.6f;

int NumberIn(const std::string& text) {
    // Stays 0 when the text does not begin with a number or the number overflows an int; whatever
    // follows the leading digits is ignored.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

engine::SceneObject& Spawn(const std::string& name, engine::SceneObject& parent,
                           engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    object.AddComponent<engine::CanvasGroup>();
    return object;
}

}  // namespace

void CountPop::OnStart() {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    shown_ = NumberIn(text->text);
    baseSize_ = text->fontSize;
}

void CountPop::OnFrame() {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    int now = NumberIn(text->text);
    if (now > shown_) Pop(now - shown_);
    // Taken on a drop too, so after a reset from 40 to 0 the next gain is measured from 0.
    shown_ = now;
    if (punchLeft_ > 0) {
        punchLeft_ = std::max(0.0f, punchLeft_ - engine::Time::DeltaTime());
        // Up at once, then back with an easing that settles softly.
        float t = punchLeft_ / punchSeconds;
        // Worked out from the size read at the start, so punches never add up: with punch 0.28,
        // half the time left gives 1.07 times that size and none left gives it back exactly.
        text->fontSize = static_cast<int>(std::lround(baseSize_ * (1 + punch * t * t)));
    }
}

void CountPop::Pop(int gain) {
    punchLeft_ = punchSeconds;
    if (floatGain) FloatGain(gain);
    if (sparkFrom) Sparks();
}

void CountPop::FloatGain(int gain) {
    auto* parent = Object().Parent();
    auto* rect = GetComponent<engine::RectTransform>();
    if (!parent || !rect) return;
    // Sharing the label's parent and anchor lets the label's own position serve as the origin.
    engine::SceneObject& pop =
        Spawn("Gain", *parent, rect->anchorMin,
              rect->anchoredPosition + engine::Vec2(rect->sizeDelta.x * 0.42f, 10), {160, 70});
    auto& label = pop.AddComponent<engine::Text>();
    label.text = "+" + std::to_string(gain);
    label.fontSize = std::max(24, baseSize_ / 3);
    label.bold = true;
    label.color = sparkColor;
    label.raycastTarget = false;
    auto& drift = pop.AddComponent<Drift>();
    drift.velocity = {30, 150};
    drift.seconds = 0.6f;
}

void CountPop::Sparks() {
    if (engine::SceneObject* from = sparkFrom.Get()) {
        BurstStars(*from, {.count = kSparks, .color = sparkColor}, seed_++);
    }
}

void Drift::OnStart() {
    if (auto* graphic = GetComponent<engine::Graphic>()) startColor_ = graphic->color;
}

void Drift::OnFrame() {
    float dt = engine::Time::DeltaTime();
    age_ += dt;
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition += velocity * dt;
    const float t = std::min(1.0f, age_ / seconds);
    // Cubic, so halfway through the alpha is still 0.875 and the bulk of the fade falls at the
    // end.
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = 1.0f - t * t * t;
    // A colour thinning over a dark tube darkens with it (gold goes brown); lightening it as it
    // goes keeps it a glint to the end.
    if (auto* graphic = GetComponent<engine::Graphic>()) {
        // Keeps the starting alpha, so the mix changes only the tint and the fade is left to the
        // group.
        const engine::Color white{1.0f, 1.0f, 1.0f, startColor_.a};
        graphic->color = glm::mix(startColor_, white, t * kLightening);
    }
    if (age_ >= seconds) engine::SceneObject::Destroy(&Object());
}

}  // namespace scenes
