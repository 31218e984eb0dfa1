/*
 * Computes UI rectangles in canvas units from anchors, pivot, offset and size. Layout does the
 * arithmetic for a given parent rectangle; the other methods differ in how they get that
 * rectangle: by climbing to the top, from the caller, or from a known ancestor. An object with a
 * Canvas takes that canvas's bounds instead.
 */
#include "platform/ui/rect_transform.h"

#include "platform/ui/canvas.h"

namespace engine {

// sizeDelta adds to the span between the anchors: in a parent 720 wide at x 0, anchors 0 and 1
// with a size of -40 and a centred pivot give a width of 680 starting at x 20.
Rect RectTransform::Layout(const Rect& parent) const {
    float x0 = parent.x + parent.width * anchorMin.x;
    float x1 = parent.x + parent.width * anchorMax.x;
    float y0 = parent.y + parent.height * anchorMin.y;
    float y1 = parent.y + parent.height * anchorMax.y;
    Vec2 size{x1 - x0 + sizeDelta.x, y1 - y0 + sizeDelta.y};
    Vec2 pivotAt{x0 + (x1 - x0) * pivot.x + anchoredPosition.x,
                 y0 + (y1 - y0) * pivot.y + anchoredPosition.y};
    return {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
}

Rect RectTransform::CanvasRect() const {
    if (auto* canvas = Object().GetComponent<Canvas>()) return canvas->Bounds();
    SceneObject* parent = Object().Parent();
    auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return Layout(parentRect ? parentRect->CanvasRect() : Canvas::ScreenBounds());
}

Rect RectTransform::CanvasRectWithin(const Rect& parentCanvasRect) const {
    if (auto* canvas = Object().GetComponent<Canvas>()) return canvas->Bounds();
    return Layout(parentCanvasRect);
}

// Climbs to the ancestor, then lays out each level on the way back, which spares the layouts above
// it.
Rect RectTransform::CanvasRectBelow(const SceneObject& ancestor,
                                    const Rect& ancestorCanvasRect) const {
    const SceneObject* parent = Object().Parent();
    if (parent == &ancestor) return CanvasRectWithin(ancestorCanvasRect);
    auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!parentRect) return CanvasRect();  // not below it after all
    return CanvasRectWithin(parentRect->CanvasRectBelow(ancestor, ancestorCanvasRect));
}

}  // namespace engine
