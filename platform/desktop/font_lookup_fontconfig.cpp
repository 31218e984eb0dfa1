#include "platform/desktop/font_library.h"

#include <fontconfig/fontconfig.h>

// The system's fonts, found through fontconfig.
namespace engine::desktop {
namespace {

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

}  // namespace engine::desktop
