#include "platform/shown_text.h"

#include <optional>

#include "platform/utf.h"

namespace engine {

std::string ShownText(std::string_view text, std::size_t characters) {
    std::string shown;
    std::size_t at = 0;
    for (std::size_t shownCharacters = 0; at < text.size() && shownCharacters < characters;
         ++shownCharacters) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t start = at;
        const std::optional<char32_t> c = DecodeCodePoint(text, at);
        if (c && *c >= 0x20 && *c != 0x7F) {
            shown.append(text.substr(start, at - start));
            continue;
        }
        at = start + 1;
        if (byte == '\n') {
            shown += "\\n";
        } else if (byte == '\r') {
            shown += "\\r";
        } else if (byte == '\t') {
            shown += "\\t";
        } else {
            constexpr const char* kHex = "0123456789ABCDEF";
            shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
        }
    }
    if (at < text.size()) shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

}  // namespace engine
