#pragma once

#include <vector>

#include "platform/math.h"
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

// How a control that is held down looks: a little smaller, and tinted.
struct PressFeedback {
    static constexpr float kScale = 0.95f;
    static constexpr float kToggleTint = 0.85f;
};

// Every graphic of every active canvas, back to front: canvases by sorting order, elements in
// hierarchy order (a parent before its children). Inactive objects and disabled or invisible
// graphics are left out; so is anything wholly outside the clip of the scroll list around it, and
// everything drawn before a ScreenCover that now hides the whole screen.
std::vector<UiItem> BuildUiList(int screenWidth, int screenHeight);

// Whether a ScreenCover now hides the whole screen, so the world under the UI need not be drawn.
bool UiHidesWorld(int screenWidth, int screenHeight);

// The shape an image's sprite name stands for.
UiShape ShapeOfSprite(const std::string& sprite);

}  // namespace engine::desktop
