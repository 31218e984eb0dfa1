/*
 * Each frame it counts the shown items, then walks them again, spacing them out from the left end
 * of the row.
 */
#include "scenes/centred_row.h"

#include "platform/ui/rect_transform.h"

namespace scenes {

void CentredRow::OnFrame() {
    int shown = 0;
    for (const auto& item : items) shown += item && item->ActiveSelf() ? 1 : 0;
    // Three shown at pitch 300 start at -300, two at -150.
    float x = -pitch * static_cast<float>(shown - 1) / 2;
    for (const auto& item : items) {
        if (!item || !item->ActiveSelf()) continue;
        if (auto* rect = item->GetComponent<engine::RectTransform>()) rect->anchoredPosition.x = x;
        x += pitch;
    }
}

}  // namespace scenes
