#include "platform/desktop/font_library.h"

#include <system_error>

#include "platform/assets.h"

// A browser has no fonts to look through: the game's own ship in its assets, in the folder
// "fonts", one file a face named "<family>-<style>.otf" (or .ttf), cut to the characters the
// game draws when the web build is made.
namespace engine::desktop {

bool FindFamilyFace(const std::string& family, const std::string& style, FontFace& face) {
    for (const char* extension : {".otf", ".ttf"}) {
        const std::filesystem::path file =
            Assets::Path("fonts/" + family + "-" + style + extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            face = {file.string(), 0};
            return true;
        }
    }
    return false;
}

// Only the faces the game names are shipped; there is nothing to fall back to.
bool FindFontFile(const std::string&, std::string&, int&) {
    return false;
}

}  // namespace engine::desktop
