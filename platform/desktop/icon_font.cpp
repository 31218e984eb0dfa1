/*
 * Turns a picture name such as "icon:pause" into the pixels of one glyph. Render strips the
 * prefix, looks the rest up in a fixed table and draws the code point with SDL_ttf. The font is
 * opened by the first request for a known icon and kept until the object is destroyed.
 */
#include "platform/desktop/icon_font.h"

#include <SDL_ttf.h>

#include <utility>

#include "platform/desktop/font_library.h"
#include "platform/log.h"

namespace engine::desktop {
namespace {

constexpr const char* kFamily = "Material Icons";
constexpr int kPixelSize = 160;  // large enough to stay sharp on the biggest button, mipmapped

// The icons the screens use, by the icon set's own names.
constexpr std::pair<const char*, char32_t> kIcons[] = {
    {"pause", 0xE034},         {"play_arrow", 0xE037}, {"replay", 0xE042},
    {"volume_off", 0xE04F},    {"volume_up", 0xE050},  {"music_note", 0xE405},
    {"music_off", 0xE440},     {"close", 0xE5CD},      {"ondemand_video", 0xE63A},
    {"star", 0xE838},          {"home", 0xE88A},       {"settings", 0xE8B8},
    {"shopping_cart", 0xE8CC}, {"storefront", 0xEA12}, {"diamond", 0xEAD5},
    {"smart_display", 0xF06A}, {"lock", 0xE897},
};

}  // namespace

// A linear search is enough for so short a table; 0 can mean "unknown" because no entry has it as
// its code point.
char32_t IconCodePoint(const std::string& name) {
    for (const auto& [known, codePoint] : kIcons) {
        if (name == known) return codePoint;
    }
    return 0;
}

IconFont::~IconFont() {
    if (font_) TTF_CloseFont(font_);
}

bool IconFont::IsIconName(const std::string& picture) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    return picture.rfind(kPrefix, 0) == 0;
}

bool IconFont::Open() {
    if (tried_) return font_ != nullptr;
    // Set before the attempt, so a failure is remembered too: later calls return false without
    // searching again or repeating the error.
    tried_ = true;
    FontFace face;
    if (!FindFamilyFace(kFamily, "Regular", face)) {
        Log::Error("no icon font: install fonts-material-design-icons-iconfont");
        return false;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) return false;
    font_ = TTF_OpenFontIndex(face.file.c_str(), kPixelSize, face.index);
    if (!font_) Log::Error("the icon font " + face.file + " cannot be opened: " + TTF_GetError());
    return font_ != nullptr;
}

TextureImage IconFont::Render(const std::string& picture) {
    // "icon:pause" loses its five-character prefix and leaves "pause", which maps to 0xE034. The
    // name must have passed IsIconName, since the prefix is cut without a look.
    std::string name = picture.substr(std::string(kPrefix).size());
    char32_t codePoint = IconCodePoint(name);
    if (!codePoint) {
        Log::Error("no icon named \"" + name + "\"");
        return {};
    }
    if (!Open()) return {};
    SDL_Surface* surface =
        TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(codePoint), {255, 255, 255, 255});
    if (!surface) {
        Log::Error("the icon \"" + name + "\" cannot be drawn: " + TTF_GetError());
        return {};
    }
    TextureImage image = ImageOfSurface(surface, true);
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace engine::desktop
