/*
 * Turns a list of renderers into the sorted list of meshes to draw, leaving out those that are
 * hidden, inactive, incomplete or too faint to show. The material decides whether an item is
 * blended, its origin in view space gives the depth, and the mesh's reach stretched by the model's
 * scale tells whether the eye is inside it. The sort then works on those stored values alone;
 * nothing here tests against the view's edges.
 */
#include "platform/desktop/draw_list.h"

#include <algorithm>

namespace engine::desktop {
namespace {

// Below this opacity nothing shows, so nothing is drawn.
constexpr float kInvisible = 1.0f / 512.0f;

// The longest of the model's axes: how far it stretches a mesh's bounding sphere (no shear).
float LargestScale(const Mat4& model) {
    return std::max(
        {glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
}

}  // namespace

float MeshReach(const Mesh& mesh) {
    float reach = 0;
    for (const Vertex& vertex : mesh.vertices)
        reach = std::max(reach, glm::length(vertex.position));
    return reach;
}

bool IsBlended(const Material& material) {
    return material.transparent || material.GetColor("_Color").a < 1.0f;
}

std::vector<DrawItem> BuildDrawList(const std::vector<MeshRenderer*>& renderers, const Mat4& view,
                                    const std::function<Mat4(const MeshRenderer&)>& modelOf,
                                    const std::function<float(const Mesh&)>& reachOf) {
    std::vector<DrawItem> items;
    items.reserve(renderers.size());
    for (const MeshRenderer* renderer : renderers) {
        const auto& material = renderer->SharedMaterial();
        if (!renderer->visible || !renderer->mesh || !material) continue;
        if (!renderer->Object().ActiveInHierarchy()) continue;
        bool blended = IsBlended(*material);
        if (blended && material->GetColor("_Color").a < kInvisible) continue;
        Mat4 model = modelOf(*renderer);
        // The model's last column is the mesh's origin. In view space the eye is at zero looking
        // down -z, so an origin at z = -5 gets depth 5, and one behind the eye a negative depth.
        Vec3 centre = Vec3(view * model[3]);
        bool aroundEye =
            !blended && glm::length(centre) < reachOf(*renderer->mesh) * LargestScale(model);
        items.push_back({renderer, model, blended, -centre.z, aroundEye});
    }
    // Stable, so items of equal depth keep their order from `renderers`. `aroundEye` is false on
    // every blended item, so its test only splits the opaque ones.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.blended != b.blended) return !a.blended;
        if (a.aroundEye != b.aroundEye) return !a.aroundEye;
        return a.blended ? a.depth > b.depth : a.depth < b.depth;
    });
    return items;
}

}  // namespace engine::desktop
