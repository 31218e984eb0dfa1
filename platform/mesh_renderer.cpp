/*
 * Keeps one process-wide list of the enabled renderers and gives a renderer its own material on
 * demand.
 */
#include "platform/mesh_renderer.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<MeshRenderer*>& Enabled() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}
}  // namespace

Material& MeshRenderer::InstanceMaterial() {
    if (!ownsInstance_) {
        // With no material set, the copy starts from a default one. SetSharedMaterial clears the
        // flag, so the next call copies again.
        material_ = std::make_shared<Material>(material_ ? *material_ : Material{});
        ownsInstance_ = true;
    }
    return *material_;
}

void MeshRenderer::OnEnable() {
    Enabled().push_back(this);
}
void MeshRenderer::OnDisable() {
    std::erase(Enabled(), this);
}
const std::vector<MeshRenderer*>& MeshRenderer::Active() {
    return Enabled();
}

}  // namespace engine
