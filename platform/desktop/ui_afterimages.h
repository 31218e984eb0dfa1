#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "platform/desktop/ui_quad.h"

namespace engine::desktop {

// The pictures of panels that have just closed, on their way out. The game hides a panel on the
// frame its rules say, and from then on it is neither pressable nor listed nor stepped; what the
// player sees is its last picture sinking and fading away for a moment, drawn again from the
// quads of the frame before, without the panel's objects. A panel shown again loses its
// afterimage at once; a scene load or a new screen size drops them all, since what was drawn
// belongs to objects or a layout that are gone.
class UiAfterimages {
  public:
    static constexpr float kSeconds = 0.22f;
    // How far the picture sinks on its way out, in canvas units.
    static constexpr float kDrop = 60.0f;

    // Once per frame, before Compose: starts the afterimages of the panels drawn last frame that
    // are hidden or destroyed now, and ends those that are spent or whose panel is shown again.
    // `now` is in real seconds, so a paused game's panels still move out.
    void Advance(double now, int width, int height, std::uint64_t sceneLoads);
    // Every quad of `frame` and of the afterimages, in drawing order: an afterimage where its
    // panel lay, over the canvas's children before it and under those after it and the canvases
    // above.
    template <typename Draw>
    void Compose(const UiFrame& frame, Draw&& draw) const;
    // Keeps `frame` as the picture the next frame is compared with; `frame` gets the older one,
    // for the caller to clear and refill (no copy, and no allocation once the lists have grown).
    void Remember(UiFrame& frame) { std::swap(previous_, frame); }

    std::size_t Count() const { return alive_.size(); }

  private:
    struct Afterimage {
        Ref<const SceneObject> root;
        int canvasOrder = 0;
        int layer = 0;
        float scale = 1;
        double start = 0;
        std::vector<UiQuad> quads;
    };

    void Start(const UiPanelRange& panel, double closedSince);
    UiQuad Posed(const UiQuad& quad, const Afterimage& afterimage) const;
    // Where in `frame` a picture of the canvas child `layer` goes: before the first panel of a
    // later child of the canvas drawn from `canvasBegin` on, or at the canvas's end.
    static std::uint32_t PlaceOf(int layer, const UiFrame& frame, std::uint32_t canvasBegin,
                                 const UiCanvasRange& canvas);
    template <typename Draw>
    void DrawOne(const Afterimage& afterimage, Draw& draw) const {
        for (const UiQuad& quad : afterimage.quads) draw(Posed(quad, afterimage));
    }
    // Draws the afterimages from `next` on whose canvas order is at most `order`.
    template <typename Draw>
    void DrawUpTo(int order, std::size_t& next, Draw& draw) const;

    UiFrame previous_;
    double previousTime_ = 0;
    std::vector<Afterimage> alive_;  // by canvas order, then layer; the newest last of equals
    double now_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t sceneLoads_ = 0;
};

template <typename Draw>
void UiAfterimages::DrawUpTo(int order, std::size_t& next, Draw& draw) const {
    for (; next < alive_.size() && alive_[next].canvasOrder <= order; ++next) {
        DrawOne(alive_[next], draw);
    }
}

template <typename Draw>
void UiAfterimages::Compose(const UiFrame& frame, Draw&& draw) const {
    std::size_t next = 0;
    std::uint32_t at = 0;
    for (const UiCanvasRange& canvas : frame.spans.canvases) {
        // Those of canvases no longer drawn keep their place among the canvases.
        DrawUpTo(canvas.order - 1, next, draw);
        const std::uint32_t canvasBegin = at;
        for (; next < alive_.size() && alive_[next].canvasOrder == canvas.order; ++next) {
            const std::uint32_t place = PlaceOf(alive_[next].layer, frame, canvasBegin, canvas);
            for (; at < place; ++at) draw(frame.quads[at]);
            DrawOne(alive_[next], draw);
        }
        for (; at < canvas.end; ++at) draw(frame.quads[at]);
    }
    for (; at < frame.quads.size(); ++at) draw(frame.quads[at]);
    DrawUpTo(std::numeric_limits<int>::max(), next, draw);
}

}  // namespace engine::desktop
