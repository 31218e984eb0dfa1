#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/material.h"
#include "platform/mesh.h"

namespace engine {

// Draws a mesh with a material at its object's transform.
class MeshRenderer : public ComponentOf<MeshRenderer> {
  public:
    std::shared_ptr<const Mesh> mesh;
    bool visible = true;
    // Where the picture shows the mesh instead of where its object stands, while a flourish (the
    // crash seen in slow motion) plays. Only drawing reads it; a copy starts without one.
    std::optional<Vec3> drawnPosition;

    MeshRenderer() = default;
    // A copy shares the material until it asks for an instance of its own.
    MeshRenderer(const MeshRenderer& other)
        : ComponentOf(other),
          mesh(other.mesh),
          visible(other.visible),
          material_(other.material_) {}

    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        material_ = std::move(material);
        ownsInstance_ = false;
    }
    // This renderer's own copy of its material, made on first use, so that changing it (a fade)
    // does not change every other object that shares the material.
    Material& InstanceMaterial();

    void OnEnable() override;
    void OnDisable() override;
    // Every renderer that is drawn this frame.
    static const std::vector<MeshRenderer*>& Active();

  private:
    std::shared_ptr<Material> material_;
    bool ownsInstance_ = false;
};

}  // namespace engine
