/*
 * Maps a canvas's reference size to the screen and tracks the enabled canvases. OnEnable and
 * OnDisable maintain a shared list, from which ActiveCanvases returns a sorted copy.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/screen.h"

namespace engine {
namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

float Canvas::ScaleFactor() const {
    float w = static_cast<float>(Screen::Width()) / referenceSize.x;
    float h = static_cast<float>(Screen::Height()) / referenceSize.y;
    // The smaller ratio lets the whole reference fit: 720 x 1280 on a 1440 x 1280 screen gives
    // min(2, 1) = 1, and the canvas becomes 1440 units wide.
    if (scaleMode == ScaleMode::Expand) return std::min(w, h);
    // Blend in log space so that halving one side and doubling the other cancel out.
    return std::exp(std::log(w) * (1 - matchWidthOrHeight) + std::log(h) * matchWidthOrHeight);
}

Rect Canvas::Bounds() const {
    float scale = ScaleFactor();
    return {0, 0, Screen::Width() / scale, Screen::Height() / scale};
}

Rect Canvas::ScreenBounds() {
    auto canvases = ActiveCanvases();
    if (!canvases.empty()) return canvases.front()->Bounds();
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> canvases = Enabled();
    // A stable sort leaves canvases of equal order in the order they were enabled.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

void Canvas::OnEnable() {
    Enabled().push_back(this);
}
void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace engine
