/*
 * Centres rows of shown items and switches rects between a tall and a wide place. ShiftWhenWide
 * derives the wide place from the current one and PlaceWhenWide stores both on a WidePlace, so an
 * object must be positioned before either is called. Apply follows the nearest canvas above and
 * skips the layout while its shape is unchanged.
 */
#include "scenes/placement.h"

#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace scenes {

void CentredRow::OnFrame() {
    int shown = 0;
    for (const auto& item : items) shown += item && item->ActiveSelf() ? 1 : 0;
    // With a pitch of 100 and three items shown, x starts at -100 and they land at -100, 0 and
    // 100.
    float x = -pitch * static_cast<float>(shown - 1) / 2;
    for (const auto& item : items) {
        if (!item || !item->ActiveSelf()) continue;
        if (auto* rect = item->GetComponent<engine::RectTransform>()) rect->anchoredPosition.x = x;
        x += pitch;
    }
}

void WidePlace::Apply() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    for (const engine::SceneObject* o = &Object(); o; o = o->Parent()) {
        if (auto* canvas = o->GetComponent<engine::Canvas>()) {
            const Shape shape = canvas->FitsWide() ? Shape::Wide : Shape::Tall;
            if (shape != laidFor_) ui::Lay(*rect, shape == Shape::Wide ? wide : tall);
            laidFor_ = shape;
            return;
        }
    }
}

void PlaceWhenWide(engine::SceneObject& object, const ui::Place& wide) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return;
    auto& place = object.AddComponent<WidePlace>();
    place.tall = ui::PlaceOf(*rect);
    place.wide = wide;
}

void ShiftWhenWide(engine::SceneObject& object, engine::Vec2 by) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return;
    ui::Place wide = ui::PlaceOf(*rect);
    wide.at += by;
    PlaceWhenWide(object, wide);
}

}  // namespace scenes
