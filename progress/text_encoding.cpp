#include "progress/text_encoding.h"

#include <stdexcept>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}
bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

[[noreturn]] void ThrowNotUtf8(std::size_t offset) {
    throw std::invalid_argument("text is not UTF-8 (byte " + std::to_string(offset) + ")");
}

int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Decodes the code point starting at `at`, advancing it; throws on anything but shortest-form
// UTF-8 of a scalar value (or, when allowed, of a surrogate).
char32_t DecodeOne(std::string_view text, std::size_t& at, bool allowSurrogates) {
    const std::size_t start = at;
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = SequenceLength(lead);
    if (length == 0) ThrowNotUtf8(start);
    if (length == 1) return lead;
    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (at >= text.size()) ThrowNotUtf8(start);
        const auto next = static_cast<unsigned char>(text[at++]);
        if ((next & 0xC0) != 0x80) ThrowNotUtf8(start);
        c = (c << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF) ThrowNotUtf8(start);
    if (IsSurrogate(c) && !allowSurrogates) ThrowNotUtf8(start);
    return c;
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::u16string DecodeUtf8(std::string_view text, bool allowSurrogates) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();)
        AppendUtf16(out, DecodeOne(text, at, allowSurrogates));
    return out;
}

std::string EncodeUtf8(std::u16string_view units, bool keepLoneSurrogates) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (IsHighSurrogate(c) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else if (IsSurrogate(c) && !keepLoneSurrogates) {
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    return DecodeUtf8(utf8, false);
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    return EncodeUtf8(utf16, false);
}

std::u16string WideUtf8ToUtf16(std::string_view wtf8) {
    return DecodeUtf8(wtf8, true);
}

std::string Utf16ToWideUtf8(std::u16string_view utf16) {
    return EncodeUtf8(utf16, true);
}

std::vector<std::uint8_t> Utf16LeBytes(std::u16string_view utf16) {
    std::vector<std::uint8_t> bytes;
    Utf16LeBytes(utf16, bytes);
    return bytes;
}

void Utf16LeBytes(std::u16string_view utf16, std::vector<std::uint8_t>& out) {
    out.clear();
    out.reserve(utf16.size() * 2);
    for (char16_t unit : utf16) {
        out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        out.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
}

std::u16string Utf16FromLeBytes(std::span<const std::uint8_t> bytes) {
    std::u16string units;
    units.reserve(bytes.size() / 2 + 1);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    }
    if (bytes.size() % 2 != 0) units += static_cast<char16_t>(kReplacement);
    return units;
}
