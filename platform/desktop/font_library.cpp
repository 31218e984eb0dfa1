#include "platform/desktop/font_library.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "platform/log.h"
#include "platform/startup_trace.h"

namespace engine::desktop {
namespace {

// A CJK family with real weights, so bold glyphs keep their counters open at every size.
constexpr const char* kFamily = "Noto Sans CJK SC";
// Otherwise any face that has the Chinese the game's texts are written in.
constexpr const char* kFallbackPattern = "sans-serif:lang=zh-cn";
// Sizes past these are clamped: a text box cannot ask for a font as big as the screen.
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 512;

// Runs `read` on fontconfig's best match for a pattern; false when nothing matches.
// fontconfig's configuration, loaded once for the process: loading it reads every font cache,
// and the faces of the UI and the icons are each looked up through it.
template <typename Read>
bool Match(const std::string& pattern, Read read) {
    FcConfig* config = FcConfigGetCurrent();
    if (!config) return false;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    bool found = false;
    if (wanted) {
        FcConfigSubstitute(config, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, wanted, &result);
        if (match) {
            found = read(match);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(wanted);
    }
    return found;
}

bool ReadFace(FcPattern* match, FontFace& face) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) != FcResultMatch) return false;
    face.file = reinterpret_cast<const char*>(path);
    face.index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
    return true;
}

bool HasValue(FcPattern* match, const char* property, const std::string& value) {
    FcChar8* text = nullptr;
    for (int i = 0; FcPatternGetString(match, property, i, &text) == FcResultMatch; ++i) {
        if (value == reinterpret_cast<const char*>(text)) return true;
    }
    return false;
}

constexpr int kProbePixelSize = 16;

// A face opened from its file. FreeType reads the tables and glyphs it needs through the file
// rather than a mapping of it: a CJK collection is tens of megabytes, and every page of a mapping
// it touched (with the pages the kernel maps around each one) would count in the game's memory,
// megabytes per face, where a read leaves them in the page cache.
TTF_Font* OpenFace(const FontFace& face, int pixelSize) {
    return TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
}

// The face opened, when it has the glyphs of Chinese; null otherwise.
TTF_Font* OpenIfChinese(const FontFace& face) {
    TTF_Font* probe = OpenFace(face, kProbePixelSize);
    if (probe && TTF_GlyphIsProvided32(probe, U'游')) return probe;
    if (probe) TTF_CloseFont(probe);
    return nullptr;
}

}  // namespace

bool FindFontFile(const std::string& pattern, std::string& file, int& faceIndex) {
    FontFace face;
    if (!Match(pattern, [&](FcPattern* match) { return ReadFace(match, face); })) return false;
    file = face.file;
    faceIndex = face.index;
    return true;
}

bool FindFamilyFace(const std::string& family, const std::string& style, FontFace& face) {
    return Match(family + ":style=" + style, [&](FcPattern* match) {
        return HasValue(match, FC_FAMILY, family) && HasValue(match, FC_STYLE, style) &&
               ReadFace(match, face);
    });
}

FontLibrary::~FontLibrary() {
    for (SizedFont* sized : {&regularFont_, &boldFont_}) {
        if (sized->font) TTF_CloseFont(sized->font);
    }
}

bool FontLibrary::Init(std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("SDL_ttf does not start: ") + TTF_GetError();
        return false;
    }
    // The probe stays open as the regular font: opening a CJK face costs its tables again.
    if (FindFamilyFace(kFamily, "Regular", regular_) && KeepIfChinese()) {
        if (!FindFamilyFace(kFamily, "Bold", bold_)) bold_ = {};
        return true;
    }
    regular_ = {};
    if (!FindFontFile(kFallbackPattern, regular_.file, regular_.index)) {
        error = "fontconfig finds no font for Chinese text (install fonts-noto-cjk)";
        return false;
    }
    // Chinese needs the face to have the glyphs; fontconfig falls back to anything otherwise.
    if (!KeepIfChinese()) {
        error = "the font fontconfig picks (" + regular_.file +
                ") has no Chinese glyphs (install fonts-noto-cjk)";
        return false;
    }
    Log::Info("no " + std::string(kFamily) + " installed: texts use " + regular_.file);
    return true;
}

bool FontLibrary::KeepIfChinese() {
    TTF_Font* font = OpenIfChinese(regular_);
    if (!font) return false;
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    regularFont_ = {font, kProbePixelSize, false};
    return true;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    SizedFont& sized = bold ? boldFont_ : regularFont_;
    if (sized.failed) return nullptr;
    if (!sized.font) {
        StartupPhase phase("fonts and labels");
        const FontFace& face = bold && HasBoldFace() ? bold_ : regular_;
        sized.font = OpenFace(face, pixelSize);
        if (!sized.font) {
            sized.failed = true;
            Log::Error("font " + face.file + " cannot be opened: " + TTF_GetError());
            return nullptr;
        }
        // A fallback face without a bold weight is emboldened by the rasteriser, which widens
        // every stroke evenly and keeps the counters open.
        if (bold && !HasBoldFace()) TTF_SetFontStyle(sized.font, TTF_STYLE_BOLD);
        TTF_SetFontHinting(sized.font, TTF_HINTING_LIGHT);
        sized.pixelSize = pixelSize;
    }
    if (sized.pixelSize != pixelSize) {
        if (TTF_SetFontSize(sized.font, pixelSize) != 0) {
            Log::Error("font cannot be set to " + std::to_string(pixelSize) +
                       " px: " + TTF_GetError());
        }
        sized.pixelSize = pixelSize;
    }
    return sized.font;
}

}  // namespace engine::desktop
