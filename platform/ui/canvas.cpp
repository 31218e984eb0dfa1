/*
 * Derives the screen pixels per canvas unit, and from that a canvas's rectangle. Enabled canvases
 * sit in one shared list of raw pointers, which the sorted view and the screen-wide bounds read.
 * Scales are not cached, so a new screen size counts from the next call.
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

// The smaller ratio wins so the whole rectangle fits: 720 x 1280 on a 1280 x 720 screen gives
// min(1.78, 0.56) = 0.56.
float Fitting(Vec2 size) {
    return std::min(static_cast<float>(Screen::Width()) / size.x,
                    static_cast<float>(Screen::Height()) / size.y);
}

}  // namespace

bool Canvas::FitsWide() const {
    // The size checks run first, so an unset wide size is never divided by.
    return scaleMode == ScaleMode::Expand && wideReferenceSize.x > 0 && wideReferenceSize.y > 0 &&
           Fitting(wideReferenceSize) > Fitting(referenceSize);
}

float Canvas::ScaleFactor() const {
    if (scaleMode == ScaleMode::Expand)
        return FitsWide() ? Fitting(wideReferenceSize) : Fitting(referenceSize);
    float w = static_cast<float>(Screen::Width()) / referenceSize.x;
    float h = static_cast<float>(Screen::Height()) / referenceSize.y;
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
    // Sorts a copy; canvases with equal sortingOrder stay in the order they were enabled.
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
