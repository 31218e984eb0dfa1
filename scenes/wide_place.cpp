/*
 * Gives an object one place for a tall canvas and another for a wide one, and switches its
 * rectangle when the canvas changes shape.
 */
#include "scenes/wide_place.h"

#include "platform/scene_object.h"
#include "platform/ui/canvas.h"

namespace scenes {

void WidePlace::Apply() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The nearest canvas at or above the object decides; without one nothing is laid or
    // remembered, so a later call can still do it.
    for (const engine::SceneObject* o = &Object(); o; o = o->Parent()) {
        if (auto* canvas = o->GetComponent<engine::Canvas>()) {
            const Shape shape = canvas->FitsWide() ? Shape::Wide : Shape::Tall;
            // Laying only on a change keeps whatever else has moved the rectangle since.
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
    // The current rectangle becomes the tall place, so lay the object out before calling this.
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
