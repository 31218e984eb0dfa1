#pragma once

// Components that keep UI elements where they belong as the screen around them changes: a row
// that centres the items it shows, and an element's own place on a wide screen.

#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "scenes/ui_kit.h"

namespace scenes {

// Keeps the shown ones of `items` side by side, `pitch` canvas units apart and centred as a
// group on the row's middle, so that a hidden item leaves no gap: one shown item stands in the
// middle. Each keeps its own height.
class CentredRow : public engine::ComponentOf<CentredRow> {
  public:
    std::vector<engine::Ref<engine::SceneObject>> items;
    float pitch = 300.0f;

    void OnFrame() override;
};

// Where a UI element sits when its canvas is fitted to a wide screen (see Canvas::FitsWide),
// and where it sits otherwise: a landscape screen lays its parts out side by side where a
// portrait one stacks them, and shortens what is too tall for it. The place is set when the
// canvas changes between the two, so what moves the element in between (a row that centres its
// items) keeps its say.
class WidePlace : public engine::ComponentOf<WidePlace> {
  public:
    ui::Place tall;
    ui::Place wide;

    void OnEnable() override { Apply(); }
    void OnFrame() override { Apply(); }

  private:
    void Apply();

    enum class Shape { Unknown, Tall, Wide };
    Shape laidFor_ = Shape::Unknown;
};

// Gives `object` its place on a wide canvas; where it sits now is its place on the others.
void PlaceWhenWide(engine::SceneObject& object, const ui::Place& wide);
// The same, the wide place being the one it has now moved by `by`.
void ShiftWhenWide(engine::SceneObject& object, engine::Vec2 by);

}  // namespace scenes
