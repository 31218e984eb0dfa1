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
//
// The first frame's lines can be made ready before there is a GL context: Prepare lays a text out
// and rasterises its lines on the CPU, and the first Layout of each line then only uploads it.
// The renderer and its fonts belong to one thread at a time (FreeType's faces are not
// thread-safe): a thread that prepares owns both until it hands them to the GL thread.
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
    // What Layout would rasterise for the same arguments, rasterised now without GL, kept for
    // the next frame. A text that changes before then draws its new lines as usual.
    void Prepare(const Text& text, const Rect& box, float scale, const Rect& visible);
    // Once per frame: forgets what has not been used for kUnusedFrames frames, and the prepared
    // lines this frame did not draw.
    void EndFrame();

  private:
    struct Lines {
        std::vector<std::string> lines;
        std::vector<float> widths;
        std::uint64_t lastUsed = 0;
    };
    struct Rendered {
        Texture texture;
        TextureImage prepared;  // rasterised ahead of its first frame, not yet uploaded
        std::uint64_t lastUsed = 0;
    };
    // Calls `each(font, pixelSize, line, x, y)` for every non-empty line of the text that crosses
    // `visible`, (x, y) its bottom left corner.
    template <typename Each>
    void ForEachVisibleLine(const Text& text, const Rect& box, float scale, const Rect& visible,
                            Each each);
    const Lines& LinesOf(const Text& text, TTF_Font* font, int pixelSize, float maxWidth);
    Rendered& Rasterise(TTF_Font* font, int pixelSize, bool bold, const std::string& line,
                        bool upload);

    FontLibrary& fonts_;
    std::unordered_map<std::string, Lines> layouts_;
    std::unordered_map<std::string, Rendered> rendered_;
    std::uint64_t frame_ = 0;
    bool anyPrepared_ = false;
};

}  // namespace engine::desktop
