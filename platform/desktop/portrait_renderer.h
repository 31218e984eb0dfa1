#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/desktop/gl.h"
#include "platform/desktop/picture_cache.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/portrait.h"

namespace engine::desktop {

// Renders the portraits into textures of the picture cache, under their sprite names, with the
// scene renderer's own shading: each when an image first shows it, and again once it is replaced.
class PortraitRenderer {
  public:
    PortraitRenderer(SceneRenderer& scene, PictureCache& pictures)
        : scene_(scene), pictures_(pictures) {}
    PortraitRenderer(const PortraitRenderer&) = delete;
    PortraitRenderer& operator=(const PortraitRenderer&) = delete;
    ~PortraitRenderer();

    // Renders every portrait that an active image shows and that is new or replaced since it was
    // last drawn; call it outside any other drawing. Leaves the window's framebuffer bound.
    void RenderPending();

  private:
    void Render(const std::string& sprite, const Portrait& portrait);
    // Binds the framebuffer with a depth buffer of this size.
    void PrepareDepth(int size);

    SceneRenderer& scene_;
    PictureCache& pictures_;
    std::map<std::string, std::uint64_t> rendered_;  // sprite name to generation
    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
    int depthSize_ = 0;
};

}  // namespace engine::desktop
