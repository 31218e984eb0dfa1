#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

// A rectangle in canvas units (origin at the bottom left).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
};

// The layout of a UI element relative to its parent's rectangle: anchors, pivot, anchored
// position and size offset, as in the common UI layout model.
class RectTransform : public ComponentOf<RectTransform> {
  public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.0f};
    Vec2 sizeDelta{100.0f};

    // Convenience for scene data.
    RectTransform& Anchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
        return *this;
    }
    RectTransform& Stretch() { return Anchors({0, 0}, {1, 1}).Size({0, 0}).At({0, 0}); }
    RectTransform& Size(Vec2 size) {
        sizeDelta = size;
        return *this;
    }
    RectTransform& At(Vec2 position) {
        anchoredPosition = position;
        return *this;
    }

    Rect Layout(const Rect& parent) const;
    // The element's rectangle in its canvas's units, through every ancestor's layout.
    Rect CanvasRect() const;
    // The same, for a walk down the tree that knows its parent's canvas rectangle already.
    Rect CanvasRectWithin(const Rect& parentCanvasRect) const;
    // The same, knowing the canvas rectangle of an ancestor: laid out from there down.
    Rect CanvasRectBelow(const SceneObject& ancestor, const Rect& ancestorCanvasRect) const;
};

}  // namespace engine
