#pragma once

#include <string>

#include "platform/camera.h"
#include "platform/desktop/mesh_cache.h"
#include "platform/desktop/picture_cache.h"
#include "platform/desktop/shader_program.h"
#include "platform/desktop/transform_history.h"
#include "platform/mesh_renderer.h"

namespace engine::desktop {

// Draws the world's mesh renderers from the main camera: depth tested, per-material face culling,
// opaque first and blended surfaces after them.
class SceneRenderer {
  public:
    explicit SceneRenderer(PictureCache& pictures) : pictures_(pictures) {}
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    bool Init(std::string& error);
    void Draw(const Camera& camera, int width, int height, const TransformHistory& history,
              float alpha);
    // Frees the buffers of meshes that are gone (now and then, not every frame).
    void Sweep() { meshes_.Sweep(); }

  private:
    void SetUpFrame(const Camera& camera, int width, int height);
    void DrawItem(const MeshRenderer& renderer, const Mat4& model, bool blended);
    static void ApplyCull(CullMode cull);

    PictureCache& pictures_;
    MeshCache meshes_;
    ShaderProgram program_;
    Texture white_;
};

}  // namespace engine::desktop
