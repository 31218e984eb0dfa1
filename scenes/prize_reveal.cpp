/*
 * Runs one clock per showing: OnEnable rewinds it, and OnFrame turns it into the scales of prize
 * and glow and into a single burst of stars.
 */
#include "scenes/prize_reveal.h"

#include <cmath>

#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/image.h"
#include "scenes/palette.h"
#include "scenes/panel_motion.h"
#include "scenes/star_burst.h"

namespace scenes {
namespace {
constexpr float kOvershoot = 0.3f;
}  // namespace

void PrizeReveal::OnEnable() {
    age_ = 0.0f;
    landed_ = false;
    // 0.01 is also the floor of PopInScale, so nothing jumps when the delay ends.
    if (prize) prize->GetTransform().SetLocalScale(engine::Vec3(0.01f));
    if (glow) glow->GetTransform().SetLocalScale(engine::Vec3(0.01f));
}

void PrizeReveal::OnFrame() {
    age_ += engine::Time::DeltaTime();
    const float t = (age_ - delay) / popSeconds;
    if (prize) prize->GetTransform().SetLocalScale(engine::Vec3(PopInScale(t, kOvershoot)));
    if (glow) {
        // The glow swells with the prize, then breathes.
        const float breath = 1 + 0.06f * std::sin(age_ * 4.0f);
        // At 1.4 times the pace the glow is full at t = 0.71, ahead of the prize.
        glow->GetTransform().SetLocalScale(engine::Vec3(PopInScale(t * 1.4f, 0.0f) * breath));
    }
    // t runs on past 1, so landed_ keeps the burst to one a showing.
    if (!landed_ && t >= 1 && prize) {
        landed_ = true;
        BurstStars(
            *prize,
            {.count = 12, .color = palette::ui::kGold, .size = 30, .speed = 300, .seconds = 0.7f},
            seed_++);
    }
}

}  // namespace scenes
