/*
 * Each frame copies the label's placement onto the picture, then derives its size from the text
 * and its alpha from the label's.
 */
#include "scenes/text_backdrop.h"

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_estimate.h"

namespace scenes {

void TextBackdrop::OnStart() {
    // Kept once at the start, because each later frame overwrites the image's alpha with a
    // product.
    if (auto* image = GetComponent<engine::Image>()) alpha_ = image->color.a;
}

void TextBackdrop::OnFrame() {
    auto* image = GetComponent<engine::Image>();
    auto* rect = GetComponent<engine::RectTransform>();
    if (!image || !rect || !label) return;
    auto* labelRect = label->Object().GetComponent<engine::RectTransform>();
    image->enabled = !label->GetText().empty() && labelRect;
    if (!image->enabled) return;
    rect->anchorMin = labelRect->anchorMin;
    rect->anchorMax = labelRect->anchorMax;
    rect->pivot = labelRect->pivot;
    rect->anchoredPosition = labelRect->anchoredPosition;
    const auto size = static_cast<float>(label->fontSize);
    // The width is an estimate; for the height, font size 40 gives 50 + 24 = 74 with the default
    // padding.
    rect->sizeDelta = {engine::EstimateLineWidth(label->GetText(), size) + 2 * padding.x,
                       size * 1.25f + 2 * padding.y};
    image->color.a = alpha_ * label->color.a;
}

}  // namespace scenes
