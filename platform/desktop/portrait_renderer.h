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
    // `cpuMipmaps`: the smaller levels are averaged on the CPU (see SmallerLevels), for a driver
    // that renders in software.
    PortraitRenderer(SceneRenderer& scene, PictureCache& pictures, bool cpuMipmaps)
        : scene_(scene), pictures_(pictures), cpuMipmaps_(cpuMipmaps) {}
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
    // Fills in the smaller levels of the texture just drawn, which is bound.
    void MakeMipmaps(int size) const;

    SceneRenderer& scene_;
    PictureCache& pictures_;
    const bool cpuMipmaps_;
    std::map<std::string, std::uint64_t> rendered_;  // sprite name to generation
    GLuint framebuffer_ = 0;
    GLuint depth_ = 0;
    int depthSize_ = 0;
};

}  // namespace engine::desktop
