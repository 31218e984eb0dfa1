/*
 * Converts between UTF-16 code units and bytes, low byte first, whatever the machine's own byte
 * order.
 */
#include "progress/text_encoding.h"

namespace {
constexpr char16_t kReplacement = 0xFFFD;
}  // namespace

std::vector<std::uint8_t> Utf16LeBytes(std::u16string_view utf16) {
    std::vector<std::uint8_t> bytes;
    Utf16LeBytes(utf16, bytes);
    return bytes;
}

void Utf16LeBytes(std::u16string_view utf16, std::vector<std::uint8_t>& out) {
    out.clear();
    out.reserve(utf16.size() * 2);
    for (char16_t unit : utf16) {
        // 0x4F60 is stored as 0x60, 0x4F.
        out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        out.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
}

std::u16string Utf16FromLeBytes(std::span<const std::uint8_t> bytes) {
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    // The test on i + 1 keeps a lone last byte out of the pairs; it is handled after the loop.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    }
    if (bytes.size() % 2 != 0) units += kReplacement;
    return units;
}
