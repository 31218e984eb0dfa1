/*
 * Turns texts into positioned line textures through two caches: line breaks with their widths, and
 * rasterised lines. Layout and Prepare share ForEachVisibleLine, which finds the font, gets the
 * lines, places them and skips those out of view; Rasterise then makes or finds each line's
 * pixels, and uploads them only for Layout. Each use stamps an entry with the current frame
 * number, and EndFrame, called after the frame's drawing, drops entries by that stamp.
 */
#include "platform/desktop/text_renderer.h"

#include <SDL_ttf.h>

#include <cmath>
#include <utility>

#include "platform/desktop/text_layout.h"
#include "platform/startup_trace.h"

namespace engine::desktop {
namespace {

// Copies the piece because SDL_ttf wants a terminated string, which a view into a longer text is
// not.
float Measure(TTF_Font* font, std::string_view text) {
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height);
    return static_cast<float>(width);
}

// Size 24 in bold gives "24b|". The letter and bar keep the size apart from digits that begin the
// text.
std::string FontKey(int pixelSize, bool bold) {
    return std::to_string(pixelSize) + (bold ? "b|" : "r|");
}

// The left edge of a line `width` wide. In a box at x 100 and 200 wide, a line of 50 starts at
// 100, 250 or 175 for left, right and centre.
float Horizontal(TextAnchor anchor, const Rect& box, float width) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return box.x;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return box.x + box.width - width;
        default:
            return box.x + (box.width - width) / 2;
    }
}

// The top edge of a block of lines `height` tall.
float BlockTop(TextAnchor anchor, const Rect& box, float height) {
    // The y axis points up. For a box from 0 to 100 and a block of 40, the top is at 100, 40 or 70
    // for upper, lower and middle.
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return box.y + box.height;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return box.y + height;
        default:
            return box.y + (box.height + height) / 2;
    }
}

// The glyphs are white with their shape in the alpha channel, and no cache key holds a colour. The
// caller frees the surface, which is null when rendering fails.
SDL_Surface* RenderLine(TTF_Font* font, const std::string& line) {
    return TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255});
}

}  // namespace

// Deletes GL textures, so the GL context must still be current here. Entries that were only
// prepared have id 0, which FreeTexture skips.
TextRenderer::~TextRenderer() {
    for (auto& [key, entry] : rendered_) FreeTexture(entry.texture);
}

const TextRenderer::Lines& TextRenderer::LinesOf(const Text& text, TTF_Font* font, int pixelSize,
                                                 float maxWidth) {
    // Everything the line breaks depend on must be in the key. The width counts in whole pixels,
    // matching the floor below: boxes 200.2 and 200.7 wide share one layout made for 200.
    std::string key = FontKey(pixelSize, text.bold) + (text.wrap ? "w" : "n") +
                      std::to_string(static_cast<int>(maxWidth)) + "|" + text.text;
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        StartupPhase phase("fonts and labels");
        Lines laid;
        laid.lines = BreakLines(text.text, std::floor(maxWidth), text.wrap,
                                [font](std::string_view piece) { return Measure(font, piece); });
        for (const auto& line : laid.lines) laid.widths.push_back(Measure(font, line));
        it = layouts_.emplace(std::move(key), std::move(laid)).first;
    }
    it->second.lastUsed = frame_;
    return it->second;
}

TextRenderer::Rendered& TextRenderer::Rasterise(TTF_Font* font, int pixelSize, bool bold,
                                                const std::string& line, bool upload) {
    std::string key = FontKey(pixelSize, bold) + line;
    auto it = rendered_.find(key);
    if (it == rendered_.end()) {
        StartupPhase phase("fonts and labels");
        Rendered entry;
        // A line that fails to render is cached too, with neither pixels nor texture, so it is not
        // tried again each frame while it stays in use.
        if (SDL_Surface* surface = RenderLine(font, line)) {
            entry.prepared = ImageOfSurface(surface, false);
            SDL_FreeSurface(surface);
        }
        it = rendered_.emplace(std::move(key), std::move(entry)).first;
    }
    Rendered& entry = it->second;
    // Runs once per entry: clearing `prepared` frees the CPU copy and also tells EndFrame that the
    // line has been drawn.
    if (upload && !entry.prepared.Empty()) {
        entry.texture = Upload(entry.prepared);
        entry.prepared = {};
    }
    entry.lastUsed = frame_;
    return entry;
}

template <typename Each>
void TextRenderer::ForEachVisibleLine(const Text& text, const Rect& box, float scale,
                                      const Rect& visible, Each each) {
    int pixelSize = static_cast<int>(std::lround(text.fontSize * scale));
    TTF_Font* font = text.text.empty() ? nullptr : fonts_.Get(pixelSize, text.bold, text.text);
    if (!font) return;
    const Lines& laid = LinesOf(text, font, pixelSize, box.width);
    float lineHeight = static_cast<float>(TTF_FontHeight(font));
    float advance = std::max(1.0f, std::round(pixelSize * text.lineSpacing));
    // Three lines with an advance of 30 and a font height of 24 make a block of 2 * 30 + 24 = 84.
    // BreakLines returns at least one line, so the subtraction cannot wrap around.
    float blockHeight = advance * static_cast<float>(laid.lines.size() - 1) + lineHeight;
    float top = BlockTop(text.alignment, box, blockHeight);
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        // The bottom edge of line i, rounded to a whole pixel. With the top at 84 in that example,
        // the lines sit at 60, 30 and 0.
        float y = std::round(top - advance * static_cast<float>(i) - lineHeight);
        if (y > visible.y + visible.height || y + lineHeight < visible.y) continue;
        if (laid.lines[i].empty()) continue;
        float x = std::round(Horizontal(text.alignment, box, laid.widths[i]));
        each(font, pixelSize, laid.lines[i], x, y);
    }
}

std::vector<TextLineQuad> TextRenderer::Layout(const Text& text, const Rect& box, float scale,
                                               const Rect& visible) {
    std::vector<TextLineQuad> quads;
    ForEachVisibleLine(
        text, box, scale, visible,
        [&](TTF_Font* font, int pixelSize, const std::string& line, float x, float y) {
            const Texture& texture = Rasterise(font, pixelSize, text.bold, line, true).texture;
            if (!texture.id) return;
            // The quad points into `rendered_`. Later insertions do not move its elements, so the
            // pointer holds until EndFrame erases the entry.
            quads.push_back(
                {&texture,
                 {x, y, static_cast<float>(texture.width), static_cast<float>(texture.height)}});
        });
    return quads;
}

void TextRenderer::Prepare(const Text& text, const Rect& box, float scale, const Rect& visible) {
    anyPrepared_ = true;
    ForEachVisibleLine(text, box, scale, visible,
                       [&](TTF_Font* font, int pixelSize, const std::string& line, float, float) {
                           Rasterise(font, pixelSize, text.bold, line, false);
                       });
}

void TextRenderer::EndFrame() {
    // A prepared line not drawn by now belongs to a text that changed before its first frame.
    if (std::exchange(anyPrepared_, false)) {
        // These entries hold pixels but no texture, since Rasterise clears `prepared` when it
        // uploads, so they can go without FreeTexture.
        std::erase_if(rendered_, [](const auto& item) { return !item.second.prepared.Empty(); });
    }
    ++frame_;
    // The caches are swept every 60 frames, so entries may outlive the limit a little: one last
    // used in frame 60 survives the sweep at 360, being exactly 300 old, and goes at 420.
    if (frame_ % 60 != 0) return;
    std::erase_if(layouts_,
                  [&](const auto& item) { return frame_ - item.second.lastUsed > kUnusedFrames; });
    for (auto it = rendered_.begin(); it != rendered_.end();) {
        if (frame_ - it->second.lastUsed > kUnusedFrames) {
            // Texture has no destructor, so erasing the entry alone would leak the GL texture.
            FreeTexture(it->second.texture);
            it = rendered_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::desktop
