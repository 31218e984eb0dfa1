/*
 * Slides and fades a panel into place, one step per frame, from OnEnable until the progress
 * reaches 1.
 */
#include "scenes/panel_motion.h"

#include <algorithm>

#include "platform/scene_object.h"
#include "platform/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace scenes {

void PanelMotion::OnEnable() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    if (!GetComponent<engine::CanvasGroup>()) Object().AddComponent<engine::CanvasGroup>();
    rest_ = rect->anchoredPosition;
    age_ = 0.0f;
    moving_ = true;
    Place(0.0f);
}

void PanelMotion::OnDisable() {
    // Cut off midway, the panel is put back at rest; otherwise the next OnEnable would record a
    // displaced position as rest_.
    if (moving_) Place(1.0f);
    moving_ = false;
}

void PanelMotion::OnFrame() {
    if (!moving_) return;
    age_ += engine::Time::DeltaTime();
    // With delay 0.2 and seconds 0.3, age 0.35 gives 0.5, eased to 0.875, so 10 of the 80 units
    // remain.
    float t = std::clamp((age_ - delay) / seconds, 0.0f, 1.0f);
    Place(t);
    if (t >= 1.0f) moving_ = false;
}

void PanelMotion::Place(float progress) {
    // Ease out: fast at first, settling softly.
    float eased = 1.0f - (1.0f - progress) * (1.0f - progress) * (1.0f - progress);
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->anchoredPosition = rest_ + offset * (1.0f - eased);
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = eased;
}

}  // namespace scenes
