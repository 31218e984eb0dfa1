#pragma once

#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/desktop/draw_list.h"
#include "platform/desktop/frame_record.h"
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

    // Where a frame is seen from and how it is lit and fogged.
    struct View {
        Mat4 view{1.0f};
        Mat4 projection{1.0f};
        Vec3 eye{0.0f};
        Quat eyeRotation = IdentityRotation();
        Color fog{0.0f};
        Vec2 fogRange{0.0f};  // from where surfaces fade, to where they are gone
        Camera::Vignette vignette;
        Vec2 viewportSize{1.0f};  // pixels, for the vignette
        // The camera's view is mirrored (world +x on the right), so front faces come out
        // clockwise; a view that is also flipped upside down turns them back.
        bool clockwiseFront = true;
        // Opaque surfaces write how much they glow into the target's alpha (for the bloom)
        // instead of their opacity; see-through ones cover what glows behind them.
        bool glowInAlpha = false;
    };

    bool Init(ProgramCache& programs, std::string& error);
    // Works out the world's frame as `camera` sees it, writing what it would draw into `record`;
    // Draw then draws it (while every renderer it holds is still there: in the same frame).
    void Prepare(const Camera& camera, int width, int height, const TransformHistory& history,
                 float alpha, bool glowInAlpha, FrameRecord& record);
    void Draw();
    // Drawing of single meshes, for pictures made outside the world's frame: Begin, any number
    // of DrawMesh, End.
    void Begin(const View& view);
    void DrawMesh(const std::shared_ptr<const Mesh>& mesh, const Material& material,
                  const Mat4& model, bool blended);
    void End();
    // Frees the buffers of meshes that are gone (now and then, not every frame).
    void Sweep() { meshes_.Sweep(); }

  private:
    static void ApplyCull(CullMode cull);
    const Texture& TextureOf(const Material& material);

    PictureCache& pictures_;
    MeshCache meshes_;
    ShaderProgram program_;
    Texture white_;
    bool glowInAlpha_ = false;
    View prepared_;
    std::vector<DrawItem> items_;
};

}  // namespace engine::desktop
