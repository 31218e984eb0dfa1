#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// The root of a UI tree. Its reference size (720 x 1280) is scaled to the screen, either
// blending between matching the width and matching the height, or expanding: the whole reference
// rectangle fits on any screen shape and the canvas grows along the longer side. An expanding
// canvas with a wide size as well fits whichever of the two rectangles it draws larger, so a
// landscape screen is not held to a portrait column's scale; its screens then lay themselves
// out for the wide canvas.
class Canvas : public ComponentOf<Canvas> {
  public:
    enum class ScaleMode { MatchWidthOrHeight, Expand };

    Vec2 referenceSize{720.0f, 1280.0f};
    Vec2 wideReferenceSize{0.0f};  // none
    ScaleMode scaleMode = ScaleMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;  // 0 matches width, 1 height
    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // Whether the canvas is scaled to fit its wide size: shorter than the reference, wider than
    // the wide size.
    bool FitsWide() const;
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
