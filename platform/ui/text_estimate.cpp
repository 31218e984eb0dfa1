#include "platform/ui/text_estimate.h"

#include <algorithm>

#include "platform/utf.h"

namespace engine {
namespace {

// Width in units of the font size.
float WidthOf(char32_t c) {
    if (c == ' ') return 0.3f;
    if (c >= 0x1100) return 1.0f;  // Hangul, CJK, full-width forms, emoji, U+FFFD for a broken byte
    if ((c >= 'A' && c <= 'Z') || c == 'm' || c == 'w' || c == '@' || c == '%') return 0.85f;
    return 0.62f;
}

bool BreaksAnywhere(char32_t c) {
    return c >= 0x1100 || c == ' ';
}

// Lines of one paragraph (no line feeds): words of Latin text move to the next line whole unless
// they are longer than a line; everything else breaks between any two characters.
int ParagraphLines(std::string_view text, float lineWidth) {
    int lines = 1;
    float used = 0;
    float word = 0;  // the Latin word being read, not yet placed
    auto place = [&](float w) {
        if (used > 0 && used + w > lineWidth) {
            ++lines;
            used = 0;
        }
        // A piece wider than a line fills whole lines of its own.
        while (w > lineWidth) {
            ++lines;
            w -= lineWidth;
        }
        used += w;
    };
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = NextCodePoint(text, at);
        if (BreaksAnywhere(c)) {
            place(word);
            word = 0;
            place(WidthOf(c));
        } else {
            word += WidthOf(c);
        }
    }
    place(word);
    return lines;
}

}  // namespace

int EstimateLineCount(std::string_view text, float fontSize, float width) {
    const float lineWidth = std::max(1.0f, width / std::max(1.0f, fontSize) - 1.0f);
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        lines += ParagraphLines(text.substr(start, end - start), lineWidth);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

float EstimateLineWidth(std::string_view text, float fontSize) {
    float width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = NextCodePoint(text, at);
        width += WidthOf(c);
    }
    return width * fontSize;
}

}  // namespace engine
