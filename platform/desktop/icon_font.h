#pragma once

#include <string>

#include "platform/desktop/texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::desktop {

// The UI's icons, drawn from the Material Icons font (Debian's
// fonts-material-design-icons-iconfont) found through fontconfig. A picture named "icon:pause"
// is that icon in white, to be tinted by its image's colour.
class IconFont {
  public:
    static constexpr const char* kPrefix = "icon:";

    IconFont() = default;
    IconFont(const IconFont&) = delete;
    IconFont& operator=(const IconFont&) = delete;
    ~IconFont();

    static bool IsIconName(const std::string& picture);
    // The icon's pixels, ready to upload (no GL: any thread that owns the font); empty
    // (reported) when the font or the icon is missing.
    TextureImage Render(const std::string& picture);

  private:
    bool Open();

    TTF_Font* font_ = nullptr;
    bool tried_ = false;
};

// The icon font's code point for an icon name ("pause"); 0 when the game does not know it.
char32_t IconCodePoint(const std::string& name);

}  // namespace engine::desktop
