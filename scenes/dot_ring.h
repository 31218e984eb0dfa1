#pragma once

#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/scene.h"
#include "scenes/ui_kit.h"

namespace scenes {

// A ring of dots round the middle of its rectangle that shows a share, `fill`, as the lit part of
// the ring from the top clockwise: a countdown's time left, a download's progress. The dots are
// its children, in order from the top.
class DotRing : public engine::ComponentOf<DotRing> {
  public:
    float fill = 1.0f;  // 0..1
    engine::Color lit{1.0f};
    engine::Color unlit{1.0f, 1.0f, 1.0f, 0.2f};

    void OnFrame() override;
    // How many dots are lit for the share now set.
    int LitDots() const;
};

// A ring of `dots` round dots of `dotSize` canvas units, inside `place`.
DotRing& BuildDotRing(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                      const ui::Place& place, int dots, float dotSize);

}  // namespace scenes
