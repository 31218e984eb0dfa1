#include "platform/ui/text_estimate.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

// The next code point of UTF-8 text and how many bytes it took; a stray byte counts as one
// character of its own.
std::pair<char32_t, std::size_t> NextCodePoint(std::string_view text, std::size_t at) {
    const auto lead = static_cast<std::uint8_t>(text[at]);
    std::size_t length = lead < 0x80    ? 1
                         : lead >= 0xF0 ? 4
                         : lead >= 0xE0 ? 3
                         : lead >= 0xC0 ? 2
                                        : 1;
    if (at + length > text.size()) length = 1;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (text[at + i] & 0x3F);
    return {code, length};
}

// Width in units of the font size.
float WidthOf(char32_t c) {
    if (c == ' ') return 0.3f;
    if (c >= 0x1100) return 1.0f;  // Hangul, CJK, full-width forms, emoji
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
        auto [c, length] = NextCodePoint(text, at);
        at += length;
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
        auto [c, length] = NextCodePoint(text, at);
        at += length;
        width += WidthOf(c);
    }
    return width * fontSize;
}

}  // namespace engine
