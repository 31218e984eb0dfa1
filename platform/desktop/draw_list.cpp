#include "platform/desktop/draw_list.h"

#include <algorithm>

namespace engine::desktop {
namespace {

// Below this opacity nothing shows, so nothing is drawn.
constexpr float kInvisible = 1.0f / 512.0f;

}  // namespace

bool IsBlended(const Material& material) {
    return material.transparent || material.GetColor("_Color").a < 1.0f;
}

std::vector<DrawItem> BuildDrawList(const std::vector<MeshRenderer*>& renderers, const Mat4& view,
                                    const std::function<Mat4(const MeshRenderer&)>& modelOf) {
    std::vector<DrawItem> items;
    items.reserve(renderers.size());
    for (const MeshRenderer* renderer : renderers) {
        const auto& material = renderer->SharedMaterial();
        if (!renderer->visible || !renderer->mesh || !material) continue;
        if (!renderer->Object().ActiveInHierarchy()) continue;
        bool blended = IsBlended(*material);
        if (blended && material->GetColor("_Color").a < kInvisible) continue;
        Mat4 model = modelOf(*renderer);
        float depth = -(view * model[3]).z;
        items.push_back({renderer, model, blended, depth});
    }
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.blended != b.blended) return !a.blended;
        return a.blended ? a.depth > b.depth : a.depth < b.depth;
    });
    return items;
}

}  // namespace engine::desktop
