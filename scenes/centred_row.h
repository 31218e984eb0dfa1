#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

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

}  // namespace scenes
