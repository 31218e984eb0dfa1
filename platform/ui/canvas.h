#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// The root of a UI tree. Its reference size (720 x 1280) is scaled to the screen, blending
// between matching the width and matching the height.
class Canvas : public ComponentOf<Canvas> {
  public:
    Vec2 referenceSize{720.0f, 1280.0f};
    float matchWidthOrHeight = 0.5f;  // 0 matches width, 1 height
    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas's own rectangle in canvas units.
    Rect Bounds() const;
    Vec2 ScreenToCanvas(Vec2 screen) const { return screen / ScaleFactor(); }

    // The screen in the units of the first canvas (or pixels), for stray rectangles.
    static Rect ScreenBounds();
    // Active canvases, back to front.
    static std::vector<Canvas*> ActiveCanvases();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
