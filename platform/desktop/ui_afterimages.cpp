#include "platform/desktop/ui_afterimages.h"

#include <algorithm>
#include <utility>

namespace engine::desktop {
namespace {

bool Shown(const Ref<const SceneObject>& root) {
    const SceneObject* object = root.Get();
    return object && object->ActiveInHierarchy();
}

}  // namespace

void UiAfterimages::Advance(double now, int width, int height, std::uint64_t sceneLoads) {
    now_ = now;
    const double before = std::exchange(previousTime_, now);
    if (sceneLoads != sceneLoads_ || width != width_ || height != height_) {
        sceneLoads_ = sceneLoads;
        width_ = width;
        height_ = height;
        alive_.clear();
        previous_.Clear();
        return;
    }
    std::erase_if(alive_, [this](const Afterimage& afterimage) {
        return now_ - afterimage.start >= kSeconds || Shown(afterimage.root);
    });
    // A panel inside one that closed with it moves out as part of the outer one's picture.
    const std::vector<UiPanelRange>& panels = previous_.spans.panels;
    for (const UiPanelRange& panel : panels) {
        if (Shown(panel.root)) continue;
        if (panel.parent >= 0 && !Shown(panels[panel.parent].root)) continue;
        Start(panel, before);
    }
}

void UiAfterimages::Start(const UiPanelRange& panel, double closedSince) {
    if (panel.first == panel.end) return;
    Afterimage afterimage;
    afterimage.root = panel.root;
    afterimage.canvasOrder = panel.canvasOrder;
    afterimage.layer = panel.layer;
    afterimage.scale = panel.scale;
    // It closed after the frame before was drawn: it has been on its way out since then.
    afterimage.start = closedSince;
    afterimage.quads.assign(previous_.quads.begin() + panel.first,
                            previous_.quads.begin() + panel.end);
    // Over the others of its place, since it closed last.
    const auto below = [](const Afterimage& a, const Afterimage& b) {
        return std::pair(a.canvasOrder, a.layer) < std::pair(b.canvasOrder, b.layer);
    };
    auto above = std::upper_bound(alive_.begin(), alive_.end(), afterimage, below);
    alive_.insert(above, std::move(afterimage));
}

std::uint32_t UiAfterimages::PlaceOf(int layer, const UiFrame& frame, std::uint32_t canvasBegin,
                                     const UiCanvasRange& canvas) {
    for (const UiPanelRange& panel : frame.spans.panels) {
        if (panel.canvasOrder != canvas.order || panel.first < canvasBegin) continue;
        if (panel.first > canvas.end) break;
        if (panel.layer > layer) return panel.first;
    }
    return canvas.end;
}

UiQuad UiAfterimages::Posed(const UiQuad& quad, const Afterimage& afterimage) const {
    const float t = std::clamp(static_cast<float>(now_ - afterimage.start) / kSeconds, 0.0f, 1.0f);
    // It leaves slowly, then falls away faster, while it fades.
    const float sink = kDrop * afterimage.scale * t * t;
    const float fade = 1.0f - t * t * (3.0f - 2.0f * t);
    UiQuad posed = quad;
    posed.rect.y -= sink;
    posed.clip.y -= sink;
    posed.color.a *= fade;
    return posed;
}

}  // namespace engine::desktop
