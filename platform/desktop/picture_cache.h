#pragma once

#include <string>
#include <unordered_map>

#include "platform/desktop/icon_font.h"
#include "platform/desktop/texture.h"

namespace engine::desktop {

// Pictures from assets/pictures by name ("ball_3" or "ball_3.png"), or icons of the icon font
// ("icon:pause"), loaded on first use. A picture that cannot be read is reported once and reads
// as no texture from then on.
class PictureCache {
  public:
    PictureCache() = default;
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;
    ~PictureCache();

    const Texture& Get(const std::string& name);
    // A texture made elsewhere (a rendered portrait), owned by the cache from now on under
    // `name`; it replaces and frees whatever had that name.
    void Put(const std::string& name, Texture texture);

  private:
    std::unordered_map<std::string, Texture> pictures_;
    IconFont icons_;
};

}  // namespace engine::desktop
