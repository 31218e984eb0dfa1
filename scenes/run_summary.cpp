/*
 * Drives the game-over summary from state it polls each frame: the ruby count is copied as text,
 * and the mark, once seen after the delay, starts Celebrate, whose clock Pop then advances until
 * the badge has its full size.
 */
#include "scenes/run_summary.h"

#include <string>

#include "platform/time.h"
#include "platform/transform.h"
#include "run/game_manager.h"
#include "scenes/palette.h"
#include "scenes/panel_motion.h"
#include "scenes/star_burst.h"
#include "shell/sound.h"

namespace scenes {
namespace {
constexpr float kOvershoot = 0.35f;  // how far past its size the badge swells as it lands
}  // namespace

void RunSummary::OnEnable() {
    if (badge) badge->SetActive(false);
    shownAge_ = 0.0f;
    // Below zero means that no pop is running; Celebrate sets it to zero.
    popAge_ = -1.0f;
}

void RunSummary::OnDisable() {
    if (badge) badge->SetActive(false);
}

void RunSummary::OnFrame() {
    if (rubies) {
        if (const GameManager* run = GameManager::instance.Get()) {
            const std::string earned = "+" + std::to_string(run->Ruby());
            if (rubies->GetText() != earned) rubies->SetText(earned);
        }
    }
    shownAge_ += engine::Time::DeltaTime();
    const bool marked = newBestMark && newBestMark->ActiveSelf();
    // The badge's own active state stands for "already celebrated", so clearing the mark later
    // neither hides it nor starts another burst.
    if (badge && marked && !badge->ActiveSelf() && shownAge_ >= delay) Celebrate();
    Pop();
}

void RunSummary::Celebrate() {
    badge->SetActive(true);
    popAge_ = 0.0f;
    if (fanfare) Sound::instance->Play(fanfare);
    BurstStars(
        *badge,
        {.count = 14, .color = palette::ui::kGold, .size = 34, .speed = 320, .seconds = 0.8f},
        seed_++);
}

// In from nothing, past its size, and back.
void RunSummary::Pop() {
    // Runs after Celebrate in the same frame, so the badge gets its small starting scale as it is
    // turned on.
    if (!badge || popAge_ < 0) return;
    popAge_ += engine::Time::DeltaTime();
    const float t = popAge_ / popSeconds;
    badge->GetTransform().SetLocalScale(engine::Vec3(PopInScale(t, kOvershoot)));
    if (t >= 1) popAge_ = -1.0f;
}

}  // namespace scenes
