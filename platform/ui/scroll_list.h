#pragma once

#include "platform/ref.h"
#include "platform/ui/control.h"

namespace engine {

class RectTransform;

// A viewport over a taller (or wider) content rectangle, scrolled by dragging or the wheel.
class ScrollList : public ComponentOf<ScrollList, Control> {
  public:
    Ref<RectTransform> content;
    bool vertical = true;
    bool horizontal = false;
    float wheelStep = 80.0f;  // canvas units per wheel step

    // Moves the content by a distance in canvas units, kept within its bounds.
    void ScrollBy(Vec2 delta);
    void PointerDrag(Vec2 canvasDelta) override { ScrollBy(canvasDelta); }
    void PointerUp(bool) override { CancelPress(); }
};

}  // namespace engine
