/*
 * Walks outside text one UTF-8 sequence at a time, copying printable ones and escaping control and
 * malformed bytes, until the text or the character limit runs out.
 */
#include "platform/shown_text.h"

namespace engine {
namespace {

// How many bytes the UTF-8 sequence at `at` takes, or 0 when it is not a valid one.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // A sequence cut off by the end of the text counts as broken; checking this first keeps the
    // loop below inside the text.
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) >> 6) != 0x2) return 0;
    }
    return length;
}

}  // namespace

std::string ShownText(std::string_view text, std::size_t characters) {
    std::string shown;
    std::size_t at = 0;
    // The limit counts characters read, so an escape such as \x1B counts once though it adds four.
    for (std::size_t shownCharacters = 0; at < text.size() && shownCharacters < characters;
         ++shownCharacters) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = SequenceLength(text, at);
        if (length == 1 && byte >= 0x20 && byte != 0x7F) {
            shown += text[at];
        } else if (length > 1) {
            shown.append(text.substr(at, length));
        } else if (byte == '\n') {
            shown += "\\n";
        } else if (byte == '\r') {
            shown += "\\r";
        } else if (byte == '\t') {
            shown += "\\t";
        } else {
            constexpr const char* kHex = "0123456789ABCDEF";
            shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
        }
        // A broken byte is skipped alone, so the next byte is tried as a new start.
        at += length > 0 ? length : 1;
    }
    // Bytes remain only when the limit stopped the walk.
    if (at < text.size()) shown += "... (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

}  // namespace engine
