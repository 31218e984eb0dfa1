#pragma once

#include <vector>

#include "platform/desktop/ui_draw_list.h"
#include "platform/math.h"

namespace engine::desktop {

// How the UI shader fills a quad.
enum class QuadFill { Textured = 0, RoundedBox = 1, Disc = 2 };

// One quad of the UI as the shader draws it, in screen pixels (origin at the bottom left). The
// texture is a GL name (0 for plain white); rectangles and clip are final, so a quad can be drawn
// again later, moved, without the graphic it came from.
struct UiQuad {
    Rect rect;
    Color color{1.0f};
    Rect clip;
    unsigned texture = 0;
    QuadFill fill = QuadFill::Textured;
    float radius = 0;  // of a rounded box's corners
};

// A frame of the UI: its quads back to front, and where each canvas's and panel's quads lie.
struct UiFrame {
    std::vector<UiQuad> quads;
    UiSpans spans;

    void Clear() {
        quads.clear();
        spans.Clear();
    }
};

}  // namespace engine::desktop
