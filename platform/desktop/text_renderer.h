#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop/font_library.h"
#include "platform/desktop/texture.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine::desktop {

// One rendered line of a text, placed in screen pixels (origin at the bottom left).
struct TextLineQuad {
    const Texture* texture;
    Rect rect;
};

// Lays out and rasterises texts with SDL_ttf. Each line is a texture of its own, cached by font
// and content, so a long scrolled text costs only its visible lines and a score that changes
// renders only the new number. Entries unused for a while are freed.
class TextRenderer {
  public:
    static constexpr std::uint64_t kUnusedFrames = 300;

    explicit TextRenderer(FontLibrary& fonts) : fonts_(fonts) {}
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;
    ~TextRenderer();

    // The lines of `text` laid out in `box` (screen pixels), `scale` screen pixels per canvas unit.
    // Only lines that cross `visible` are rasterised and returned.
    std::vector<TextLineQuad> Layout(const Text& text, const Rect& box, float scale,
                                     const Rect& visible);
    // Once per frame: forgets what has not been used for kUnusedFrames frames.
    void EndFrame();

  private:
    struct Lines {
        std::vector<std::string> lines;
        std::vector<float> widths;
        std::uint64_t lastUsed = 0;
    };
    struct Rendered {
        Texture texture;
        std::uint64_t lastUsed = 0;
    };
    const Lines& LinesOf(const Text& text, TTF_Font* font, int pixelSize, float maxWidth);
    const Texture& Rasterise(TTF_Font* font, int pixelSize, bool bold, const std::string& line);

    FontLibrary& fonts_;
    std::unordered_map<std::string, Lines> layouts_;
    std::unordered_map<std::string, Rendered> rendered_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine::desktop
