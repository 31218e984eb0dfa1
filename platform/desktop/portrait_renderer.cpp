/*
 * Draws small 3D scenes into textures that the UI then shows as pictures. RenderPending walks the
 * active canvases for portrait sprites, compares each one's generation with the one last drawn and
 * calls Render for those that differ. Render draws into a new texture through one shared
 * framebuffer, has MakeMipmaps fill the smaller levels and gives the texture to the picture cache.
 * The depth buffer is kept between portraits and remade when the size changes.
 */
#include "platform/desktop/portrait_renderer.h"

#include <set>

#include "platform/desktop/draw_list.h"
#include "platform/desktop/mip_chain.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace engine::desktop {
namespace {

Texture EmptyTexture(int size) {
    Texture texture{0, size, size};
    gl::GenTextures(1, &texture.id);
    gl::BindTexture(GL_TEXTURE_2D, texture.id);
    // Storage for level 0 with no pixels yet. The minifying filter below needs the whole chain, so
    // the texture is not ready for sampling until MakeMipmaps has run.
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Seen as the world's camera sees: mirrored so world +x is on the right. The picture is also
// drawn upside down, since textures read from files start at their top row and this one starts
// at its bottom row.
SceneRenderer::View ViewOf(const Portrait& portrait) {
    // glm::lookAt is right-handed: looking along +z with y up, it puts world +x at -1, on the
    // left. The mirror brings it to +1.
    const Mat4 mirrorX = glm::scale(Mat4(1.0f), Vec3(-1.0f, 1.0f, 1.0f));
    const Mat4 flipY = glm::scale(Mat4(1.0f), Vec3(1.0f, -1.0f, 1.0f));
    Vec3 forward = glm::normalize(portrait.target - portrait.eye);
    SceneRenderer::View view;
    view.view = mirrorX * glm::lookAt(portrait.eye, portrait.target, portrait.up);
    // The aspect is 1 because portraits are square.
    view.projection = flipY * glm::perspective(glm::radians(portrait.fieldOfView), 1.0f,
                                               portrait.nearClip, portrait.farClip);
    view.eye = portrait.eye;
    view.eyeRotation = glm::quatLookAtLH(forward, portrait.up);
    // Fog takes the backdrop's colour, so distant parts fade into the background.
    view.fog = portrait.backdrop;
    view.fogRange = {portrait.fogStart, portrait.fogEnd};
    // Each of the two mirrorings reverses the winding of triangles, so together they leave it as
    // it was.
    view.clockwiseFront = false;
    return view;
}

bool IsPortrait(const std::string& sprite) {
    return sprite.starts_with(Portraits::kPrefix);
}

void CollectShown(const SceneObject& object, std::set<std::string>& sprites) {
    // Returning here leaves out everything below an inactive object as well.
    if (!object.ActiveSelf()) return;
    auto* image = object.GetComponent<Image>();
    if (image && image->enabled && IsPortrait(image->sprite)) sprites.insert(image->sprite);
    object.ForEachChild([&](const SceneObject& child) { CollectShown(child, sprites); });
}

// The portraits that the UI shows now: only those are worth their drawing time.
std::set<std::string> ShownPortraits() {
    // A set, so a portrait shown by several images is handled once.
    std::set<std::string> sprites;
    for (const Canvas* canvas : Canvas::ActiveCanvases()) CollectShown(canvas->Object(), sprites);
    return sprites;
}

}  // namespace

PortraitRenderer::~PortraitRenderer() {
    if (depth_) gl::DeleteRenderbuffers(1, &depth_);
    if (framebuffer_) gl::DeleteFramebuffers(1, &framebuffer_);
}

void PortraitRenderer::RenderPending() {
    const auto& all = Portraits::All();
    bool drew = false;
    for (const std::string& sprite : ShownPortraits()) {
        auto entry = all.find(sprite);
        // An image may name a portrait that is not registered; it is passed over.
        if (entry == all.end()) continue;
        auto done = rendered_.find(sprite);
        // Drawn again only when the generation has changed, so an unchanged portrait costs a
        // lookup.
        if (done != rendered_.end() && done->second == entry->second.generation) continue;
        Render(sprite, *entry->second.portrait);
        // Recorded even when Render gave up, so a failure is logged once for a generation and not
        // every frame.
        rendered_[sprite] = entry->second.generation;
        drew = true;
    }
    // Render leaves its own framebuffer bound; the window's is put back once, after the last
    // portrait.
    if (drew) gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void PortraitRenderer::PrepareDepth(int size) {
    if (!framebuffer_) gl::GenFramebuffers(1, &framebuffer_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The attachment stays with the framebuffer object, so portraits of the same size need no new
    // buffer and no new attaching.
    if (depthSize_ != size) {
        if (depth_) gl::DeleteRenderbuffers(1, &depth_);
        gl::GenRenderbuffers(1, &depth_);
        gl::BindRenderbuffer(GL_RENDERBUFFER, depth_);
        // Zero samples makes it single-sampled, to match the colour texture; mixed sample counts
        // would leave the framebuffer incomplete.
        gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, 0, GL_DEPTH_COMPONENT24, size, size);
        gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        depthSize_ = size;
    }
}

void PortraitRenderer::Render(const std::string& sprite, const Portrait& portrait) {
    // This also binds the framebuffer that the calls below attach to, check and draw in.
    PrepareDepth(portrait.size);
    Texture texture = EmptyTexture(portrait.size);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id, 0);
    if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("cannot draw the picture \"" + sprite + "\": no framebuffer to draw it in");
        // The new texture is not in the cache yet, so it is freed here. A picture drawn earlier
        // under this name stays in use.
        FreeTexture(texture);
        return;
    }
    gl::Viewport(0, 0, portrait.size, portrait.size);
    const Color& back = portrait.backdrop;
    gl::ClearColor(back.r, back.g, back.b, back.a);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene_.Begin(ViewOf(portrait));
    for (const Portrait::Part& part : portrait.parts) {
        if (part.mesh && part.material) {
            scene_.DrawMesh(part.mesh, *part.material, part.model, IsBlended(*part.material));
        }
    }
    scene_.End();
    // Drawing the parts may have bound other textures, and MakeMipmaps works on the bound one.
    gl::BindTexture(GL_TEXTURE_2D, texture.id);
    MakeMipmaps(portrait.size);
    // Detached after MakeMipmaps, which may read the picture back through this framebuffer. From
    // here on the framebuffer no longer refers to a texture the cache owns.
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    // The cache owns the texture from here and retires the one from the previous generation.
    pictures_.Put(sprite, texture);
}

void PortraitRenderer::MakeMipmaps(int size) const {
    if (!cpuMipmaps_) {
        gl::GenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    // Rows come back bottom first, the order the texture keeps them in.
    MipLevel base{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    // RGBA rows are a multiple of 4 bytes at any width, so this adds no padding and the rows fit
    // the packed buffer.
    gl::PixelStorei(GL_PACK_ALIGNMENT, 4);
    gl::ReadPixels(0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE, base.rgba.data());
    int level = 0;
    // Level 0 is the drawing itself, so the count starts at 1: a size of 256 fills level 1 with
    // 128 x 128 and ends at level 8 with 1 x 1.
    for (const MipLevel& smaller : SmallerLevels(base)) {
        gl::TexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, smaller.width, smaller.height, 0, GL_RGBA,
                       GL_UNSIGNED_BYTE, smaller.rgba.data());
    }
}

}  // namespace engine::desktop
