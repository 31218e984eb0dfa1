#pragma once

#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine::desktop {

enum class UiShape { Solid, Rounded, Circle, Picture, Text };

// One UI graphic to draw, in screen pixels (origin at the bottom left), in drawing order.
struct UiItem {
    UiShape shape = UiShape::Solid;
    const Image* image = nullptr;  // for pictures
    const Text* text = nullptr;    // for texts
    Rect rect;
    Color color{1.0f};  // tint and effective alpha, pressed feedback included
    Rect clip;          // drawing is cut to this (a scroll list's viewport)
    float scale = 1;    // screen pixels per canvas unit, for font sizes and corner radii
};

// Where the panels' and canvases' graphics lie in a draw list. A panel (an object tagged
// kPanelTag) covers its whole subtree, so its graphics are one run, nested panels' runs inside it.
struct UiPanelRange {
    Ref<const SceneObject> root;
    int parent = -1;  // the range of the panel this one lies in, or -1
    int canvasOrder = 0;
    int layer = 0;    // which of its canvas's children it is or lies in, back to front
    float scale = 1;  // screen pixels per canvas unit
    std::uint32_t first = 0;
    std::uint32_t end = 0;
};

struct UiCanvasRange {
    int order = 0;
    std::uint32_t end = 0;  // a canvas's run starts where the one before it ends
};

struct UiSpans {
    std::vector<UiPanelRange> panels;
    std::vector<UiCanvasRange> canvases;

    void Clear() {
        panels.clear();
        canvases.clear();
    }
    // Moves every range to another list made from this one: `to[i]` is where the list's i-th
    // entry starts in the other (the entries past the end included).
    void Reindex(const std::vector<std::uint32_t>& to) {
        for (UiPanelRange& panel : panels) {
            panel.first = to[panel.first];
            panel.end = to[panel.end];
        }
        for (UiCanvasRange& canvas : canvases) canvas.end = to[canvas.end];
    }
};

// How a control that is held down looks: a little smaller, and tinted.
struct PressFeedback {
    static constexpr float kScale = 0.95f;
    static constexpr float kToggleTint = 0.85f;
};

// Every graphic of every active canvas, back to front: canvases by sorting order, elements in
// hierarchy order (a parent before its children). Inactive objects and disabled or invisible
// graphics are left out; so is anything wholly outside the clip of the scroll list around it, and
// everything drawn before a ScreenCover that now hides the whole screen.
// `spans`, when given, is filled with where each canvas's and each active panel's items lie.
std::vector<UiItem> BuildUiList(int screenWidth, int screenHeight, UiSpans* spans = nullptr);

// Whether a ScreenCover now hides the whole screen, so the world under the UI need not be drawn.
bool UiHidesWorld(int screenWidth, int screenHeight);

// The shape an image's sprite name stands for.
UiShape ShapeOfSprite(const std::string& sprite);

}  // namespace engine::desktop
