#include "scenes/dot_ring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene_object.h"
#include "platform/transform.h"
#include "platform/ui/image.h"

namespace scenes {

int DotRing::LitDots() const {
    const int dots = GetTransform().ChildCount();
    // A dot goes out once its share of the ring has fully gone, so a full ring stays full until
    // time starts to run and an empty one shows none.
    return std::clamp(static_cast<int>(std::ceil(std::clamp(fill, 0.0f, 1.0f) * dots - 1e-4f)), 0,
                      dots);
}

void DotRing::OnFrame() {
    const int lights = LitDots();
    const engine::Transform& transform = GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (auto* image = transform.GetChild(i).Object().GetComponent<engine::Image>()) {
            image->color = i < lights ? lit : unlit;
        }
    }
}

DotRing& BuildDotRing(engine::Scene& scene, const std::string& name, engine::SceneObject& parent,
                      const ui::Place& place, int dots, float dotSize) {
    engine::SceneObject& node = ui::Node(scene, name, parent, place);
    auto& ring = node.AddComponent<DotRing>();
    const float radius = (std::min(place.size.x, place.size.y) - dotSize) / 2;
    for (int i = 0; i < dots; ++i) {
        // Clockwise from the top.
        const float angle = std::numbers::pi_v<float> / 2 -
                            2 * std::numbers::pi_v<float> * static_cast<float>(i) / dots;
        ui::Picture(scene, "Dot" + std::to_string(i), node, "circle", ring.lit,
                    ui::Place::Centered({radius * std::cos(angle), radius * std::sin(angle)},
                                        {dotSize, dotSize}));
    }
    return ring;
}

}  // namespace scenes
