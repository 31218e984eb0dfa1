/*
 * Polls the input during a live run and shows the swaying pill until steering is recorded in the
 * progress; the sway is measured from the position the pill had at the start.
 */
#include "scenes/steer_hint.h"

#include <cmath>
#include <numbers>

#include "platform/input.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "progress/progress.h"
#include "run/game_manager.h"

namespace scenes {

void SteerHint::OnStart() {
    if (auto* rect = face ? face->GetComponent<engine::RectTransform>() : nullptr) {
        restX_ = rect->anchoredPosition.x;
    }
}

void SteerHint::OnFrame() {
    if (!face) return;
    const GameManager* run = GameManager::instance.Get();
    const bool live = run && run->IsPlaying();
    // Recorded before `shown` is worked out, so the pill hides in the very frame the player
    // steers.
    if (live && !Progress::HasSteered() && Steered()) Progress::SetHasSteered();
    const bool shown = live && !Progress::HasSteered();
    if (face->ActiveSelf() != shown) face->SetActive(shown);
    if (!shown) return;
    age_ += engine::Time::DeltaTime();
    if (auto* rect = face->GetComponent<engine::RectTransform>()) {
        // At 0.8 sways per second a full swing takes 1.25 seconds.
        const float phase = 2 * std::numbers::pi_v<float> * swaysPerSecond * age_;
        rect->anchoredPosition.x = restX_ + sway * std::sin(phase);
    }
}

bool SteerHint::Steered() {
    if (engine::Input::GetAxisRaw("Horizontal") != 0) return true;
    if (!engine::Input::PointerHeld()) {
        dragging_ = false;
        return false;
    }
    const engine::Vec2 at = engine::Input::PointerPosition();
    if (!dragging_) {
        dragging_ = true;
        dragFrom_ = at;
        return false;
    }
    // Only sideways travel from the press counts: on a screen 1000 wide, it must exceed 20.
    return std::abs(at.x - dragFrom_.x) > dragShare * static_cast<float>(engine::Screen::Width());
}

}  // namespace scenes
