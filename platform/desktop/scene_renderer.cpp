/*
 * Draws meshes with one shader program, either as the world's frame or one by one for other
 * pictures. For the world, Prepare gathers the view and the draw list and writes them to the frame
 * record, and Draw then sends that same list through Begin, DrawMesh and End. Other callers make
 * those three calls themselves, in that order. Begin sets what holds for the whole view, DrawMesh
 * sets the state that differs from mesh to mesh, and End puts the GL state back for whatever is
 * drawn next.
 */
#include "platform/desktop/scene_renderer.h"

#include "platform/desktop/draw_list.h"
#include "platform/desktop/scene_shaders.h"
#include "platform/transform.h"

namespace engine::desktop {
namespace {

// Towards the key light, in the camera's own axes: above, a little to the right and behind.
const Vec3 kLightFromCamera = glm::normalize(Vec3(0.35f, 0.8f, -0.5f));

// A view field that changes the picture has to be added here as well, or two frames that differ
// only in it would leave equal records. The light needs no entry, since it follows from the eye's
// rotation.
void Record(const SceneRenderer::View& view, FrameRecord& record) {
    record.Add(view.view);
    record.Add(view.projection);
    record.Add(view.eye);
    record.Add(view.eyeRotation);
    record.Add(view.fog);
    record.Add(view.fogRange);
    record.Add(view.vignette.strength);
    record.Add(view.vignette.start);
    record.Add(view.vignette.power);
    record.Add(view.viewportSize);
    record.Add(view.clockwiseFront);
    record.Add(view.glowInAlpha);
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    // The other textures drawn with belong to the picture cache.
    FreeTexture(white_);
}

bool SceneRenderer::Init(ProgramCache& programs, std::string& error) {
    white_ = WhiteTexture();
    return program_.Build(shaders::kSceneVertex, shaders::kSceneFragment, programs, error);
}

void SceneRenderer::Begin(const View& view) {
    // The program must be in use before the uniforms are set.
    program_.Use();
    program_.Set("uViewProjection", view.projection * view.view);
    program_.Set("uCameraPosition", view.eye);
    // The light is fixed to the camera: its direction is turned into world space by the eye's
    // rotation, so it swings round as the camera turns.
    program_.Set("uLightDirection", glm::normalize(view.eyeRotation * kLightFromCamera));
    program_.Set("uFogColor", Vec3(view.fog));
    program_.Set("uFogRange", view.fogRange);
    program_.Set("uVignette",
                 Vec3(view.vignette.strength, view.vignette.start, view.vignette.power));
    program_.Set("uViewportSize", view.viewportSize);
    program_.Set("uTexture", 0);
    glowInAlpha_ = view.glowInAlpha;
    gl::ActiveTexture(GL_TEXTURE0);
    gl::Enable(GL_DEPTH_TEST);
    // With "less or equal", a surface at the same depth as an earlier one still shows, so the
    // later of the two wins.
    gl::DepthFunc(GL_LEQUAL);
    gl::FrontFace(view.clockwiseFront ? GL_CW : GL_CCW);
}

void SceneRenderer::End() {
    // A blended mesh leaves depth writes off, and glClear obeys that mask too: without this line
    // the next clear would leave the old depths standing.
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_BLEND);
    gl::Disable(GL_CULL_FACE);
    gl::Disable(GL_DEPTH_TEST);
    gl::FrontFace(GL_CCW);
    gl::BindVertexArray(0);
}

void SceneRenderer::Prepare(const Camera& camera, int width, int height,
                            const TransformHistory& history, float alpha, bool glowInAlpha,
                            FrameRecord& record) {
    const Transform& eye = camera.GetTransform();
    View& view = prepared_;
    // Starting from a fresh View gives fields not set below their defaults; clockwiseFront stays
    // true, as the mirrored camera needs.
    view = View{};
    view.view = camera.ViewMatrix();
    // The cast keeps the division out of integers: 1280 x 720 gives 1.78, not 1.
    view.projection = camera.ProjectionMatrix(static_cast<float>(width) / height);
    view.eye = eye.Position();
    view.eyeRotation = eye.Rotation();
    view.fog = camera.backgroundColor;
    view.fogRange = {camera.fogStart, camera.fogEnd};
    view.vignette = camera.vignette;
    view.viewportSize = {static_cast<float>(width), static_cast<float>(height)};
    view.glowInAlpha = glowInAlpha;
    auto modelOf = [&](const MeshRenderer& r) {
        Mat4 model = history.Matrix(r, alpha);
        // Only the translation column is replaced; rotation and scale still come from the history.
        if (r.drawnPosition) model[3] = Vec4(*r.drawnPosition, 1.0f);
        return model;
    };
    auto reachOf = [this](const Mesh& mesh) { return meshes_.Reach(mesh); };
    items_ = BuildDrawList(MeshRenderer::Active(), view.view, modelOf, reachOf);
    Record(view, record);
    for (const DrawItem& item : items_) {
        const Material& material = *item.renderer->SharedMaterial();
        record.Add(item.renderer->mesh.get());
        record.Add(item.renderer->mesh->indices.size());
        record.Add(item.model);
        record.Add(item.blended);
        record.Add(material.GetColor("_Color"));
        // Looking the texture up here also loads a picture not used before, ahead of the drawing.
        // The id is recorded as it will be bound, with the white texture's id for a picture that
        // has none.
        record.Add(TextureOf(material).id);
        record.Add(material.shading);
        record.Add(material.cull);
        record.Add(material.shininess);
        record.Add(material.emission);
        record.Add(material.glow);
    }
}

void SceneRenderer::Draw() {
    Begin(prepared_);
    for (const DrawItem& item : items_) {
        DrawMesh(item.renderer->mesh, *item.renderer->SharedMaterial(), item.model, item.blended);
    }
    End();
    // The items point at renderers that may be gone by the next frame, so none are kept. A second
    // Draw without a Prepare draws no meshes.
    items_.clear();
}

const Texture& SceneRenderer::TextureOf(const Material& material) {
    if (material.texture.empty()) return white_;
    const Texture& texture = pictures_.Get(material.texture);
    // An id of 0 marks a picture that could not be read; it is drawn with the white texture like a
    // material that names none.
    return texture.id ? texture : white_;
}

void SceneRenderer::ApplyCull(CullMode cull) {
    if (cull == CullMode::None) {
        gl::Disable(GL_CULL_FACE);
        return;
    }
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(cull == CullMode::Back ? GL_BACK : GL_FRONT);
}

void SceneRenderer::DrawMesh(const std::shared_ptr<const Mesh>& mesh, const Material& material,
                             const Mat4& model, bool blended) {
    ApplyCull(material.cull);
    if (blended) {
        gl::Enable(GL_BLEND);
        // Colour blends as usual; alpha depends on what the target keeps there. With glow, the
        // surface adds nothing and only dims what is behind it: a glow of 0.8 under an opacity of
        // 0.25 becomes 0.8 * 0.75 = 0.6. Otherwise opacity builds up: 0.25 over 0.8 gives 0.25 +
        // 0.6 = 0.85.
        gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, glowInAlpha_ ? GL_ZERO : GL_ONE,
                              GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are tested against depth but do not write it, so they cannot hide other
        // blended ones drawn after them.
        gl::DepthMask(GL_FALSE);
    } else {
        gl::Disable(GL_BLEND);
        gl::DepthMask(GL_TRUE);
    }
    gl::BindTexture(GL_TEXTURE_2D, TextureOf(material).id);
    Color color = material.GetColor("_Color");
    // An opaque surface ignores its colour's alpha, so a material with a leftover 0.5 still comes
    // out solid.
    if (!blended) color.a = 1.0f;
    program_.Set("uModel", model);
    // The inverse transpose keeps normals at right angles to surfaces under uneven scale:
    // stretching x by 2 halves a normal's x. The matrix must be invertible, so no axis may be
    // scaled to 0.
    program_.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
    program_.Set("uColor", color);
    program_.Set("uLit", material.shading == Shading::Lit ? 1 : 0);
    program_.Set("uShininess", material.shininess);
    program_.Set("uEmission", material.emission);
    // Blended surfaces leave this off, because the blend function above already decides what they
    // do to the glow.
    program_.Set("uGlowInAlpha", glowInAlpha_ && !blended ? 1 : 0);
    program_.Set("uGlow", material.glow);
    const auto& gpu = meshes_.Get(mesh);
    gl::BindVertexArray(gpu.vertexArray);
    gl::DrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine::desktop
