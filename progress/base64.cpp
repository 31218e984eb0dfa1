#include "progress/base64.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotADigit = 0xFF;

// Each byte's value as a digit, or kNotADigit.
constexpr std::array<std::uint8_t, 256> kDigitValue = [] {
    std::array<std::uint8_t, 256> table{};
    table.fill(kNotADigit);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
    }
    return table;
}();

bool IsBase64Digit(char c) {
    return kDigitValue[static_cast<unsigned char>(c)] != kNotADigit;
}

// Counts the trailing "=" after checking that the text is whole groups of the alphabet with at
// most two "=" at its very end.
std::size_t CheckedPadding(std::string_view text) {
    if (text.size() % 4 != 0)
        throw std::invalid_argument("not Base64: length is not a multiple of 4");
    const std::size_t body = text.find_last_not_of('=') + 1;
    const std::size_t padding = text.size() - body;
    if (padding > 2) throw std::invalid_argument("not Base64: too much padding");
    if (!std::all_of(text.begin(), text.begin() + body, IsBase64Digit)) {
        throw std::invalid_argument("not Base64: a character outside the alphabet");
    }
    return padding;
}

char Digit(std::uint32_t group, int shift) {
    return kAlphabet[(group >> shift) & 0x3F];
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(4 * ((bytes.size() + 2) / 3));
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        text += {Digit(group, 18), Digit(group, 12), Digit(group, 6), Digit(group, 0)};
    }
    if (const std::size_t left = bytes.size() - i; left > 0) {
        const std::uint32_t group = bytes[i] << 16 | (left == 2 ? bytes[i + 1] << 8 : 0);
        text += {Digit(group, 18), Digit(group, 12), left == 2 ? Digit(group, 6) : '=', '='};
    }
    return text;
}

std::vector<std::uint8_t> Base64Decode(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    Base64Decode(text, bytes);
    return bytes;
}

// Padding counts as zero bits, and the bits of a padded group beyond its last whole byte are
// ignored: a text with stray low bits before its "=" reads as its canonical form does.
void Base64Decode(std::string_view text, std::vector<std::uint8_t>& out) {
    const std::size_t padding = CheckedPadding(text);
    out.resize(text.size() / 4 * 3);
    for (std::size_t in = 0, at = 0; in < text.size(); in += 4, at += 3) {
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const std::uint8_t value = kDigitValue[static_cast<unsigned char>(text[in + k])];
            group = group << 6 | (value == kNotADigit ? 0 : value);
        }
        out[at] = static_cast<std::uint8_t>(group >> 16);
        out[at + 1] = static_cast<std::uint8_t>(group >> 8);
        out[at + 2] = static_cast<std::uint8_t>(group);
    }
    out.resize(out.size() - padding);
}
