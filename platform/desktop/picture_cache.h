#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop/icon_font.h"
#include "platform/desktop/texture.h"

namespace engine::desktop {

// Pictures from assets/pictures by name ("ball_3" or "ball_3.png"), or icons of the icon font
// ("icon:pause"), loaded on first use. A picture that cannot be read is reported once and reads
// as no texture from then on.
//
// The first frame's pictures can be decoded before there is a GL context (Prepare); their first
// Get then only uploads them. The cache belongs to one thread at a time: a thread that prepares
// owns it until it hands it to the GL thread.
class PictureCache {
  public:
    PictureCache() = default;
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;
    ~PictureCache();

    const Texture& Get(const std::string& name);
    // Decodes the picture (or draws the icon) now, without GL, for the next frame's Get.
    void Prepare(const std::string& name);
    // Once per frame: forgets the prepared pictures this frame did not use, and frees replaced
    // textures no afterimage can draw any more.
    void EndFrame();
    // A texture made elsewhere (a rendered portrait), owned by the cache from now on under
    // `name`. What had that name is freed once a panel's afterimage, which keeps the last frame's
    // texture names, can no longer draw it.
    void Put(const std::string& name, Texture texture);

  private:
    TextureImage Decode(const std::string& name);

    std::unordered_map<std::string, Texture> pictures_;
    std::unordered_map<std::string, TextureImage> prepared_;
    struct Retired {
        Texture texture;
        double freeAt = 0;  // real time
    };
    std::vector<Retired> retired_;
    IconFont icons_;
};

}  // namespace engine::desktop
