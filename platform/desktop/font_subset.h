#pragma once

#include <string>
#include <vector>

namespace engine::desktop {

// A face of a font file cut down to the glyphs of `characters` (and whatever its layout tables
// reach from them: ligatures, alternates, the notdef), as a font file of its own that draws
// those characters exactly as the whole face does. Empty, with the reason in `error`, when the
// face cannot be read or cut. It reads the whole face: it is meant for a thread behind the game.
std::string MakeFontSubset(const std::string& file, int faceIndex,
                           const std::vector<char32_t>& characters, std::string& error);

}  // namespace engine::desktop
