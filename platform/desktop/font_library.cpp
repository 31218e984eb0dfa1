#include "platform/desktop/font_library.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "platform/log.h"
#include "platform/startup_trace.h"

namespace engine::desktop {
namespace {

// A face that has the Chinese the game's texts are written in.
constexpr const char* kFontPattern = "sans-serif:lang=zh-cn";
// Sizes past these are clamped: a text box cannot ask for a font as big as the screen.
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 512;

}  // namespace

int BoldStroke(int pixelSize) {
    return std::max(1, (pixelSize + 16) / 32);
}

bool FindFontFile(const std::string& pattern, std::string& file, int& faceIndex) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return false;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    bool found = false;
    if (wanted) {
        FcConfigSubstitute(config, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, wanted, &result);
        FcChar8* path = nullptr;
        if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            file = reinterpret_cast<const char*>(path);
            faceIndex = 0;
            FcPatternGetInteger(match, FC_INDEX, 0, &faceIndex);
            found = true;
        }
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(wanted);
    }
    FcConfigDestroy(config);
    return found;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
}

bool FontLibrary::Init(std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("SDL_ttf does not start: ") + TTF_GetError();
        return false;
    }
    if (!FindFontFile(kFontPattern, file_, faceIndex_)) {
        error = "fontconfig finds no font for Chinese text (install fonts-wqy-microhei)";
        return false;
    }
    // Chinese needs the face to have the glyphs; fontconfig falls back to anything otherwise.
    TTF_Font* probe = TTF_OpenFontIndex(file_.c_str(), 16, faceIndex_);
    bool hasChinese = probe && TTF_GlyphIsProvided32(probe, U'游');
    if (probe) TTF_CloseFont(probe);
    if (!hasChinese) {
        error = "the font fontconfig picks (" + file_ +
                ") has no Chinese glyphs (install fonts-wqy-microhei)";
        return false;
    }
    return true;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    StartupPhase phase("fonts and labels");
    TTF_Font* font = TTF_OpenFontIndex(file_.c_str(), pixelSize, faceIndex_);
    if (!font) {
        Log::Error("font " + file_ + " cannot be opened at " + std::to_string(pixelSize) +
                   " px: " + TTF_GetError());
    } else {
        // The face has no bold weight. SDL_ttf's own emboldening thickens only the upright
        // strokes, which makes digits look like a serif face; the bold font instead draws a
        // stroke round every outline, which TextRenderer fills in with the plain glyphs.
        if (bold) TTF_SetFontOutline(font, BoldStroke(pixelSize));
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    fonts_[key] = font;
    return font;
}

}  // namespace engine::desktop
