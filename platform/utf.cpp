// The game's one codec between UTF-8 and UTF-16.
//
// Guarantees: only well-formed input passes as it is: shortest-form UTF-8 of code points up to
// U+10FFFF and no surrogates, UTF-16 with surrogates only in pairs. Anything else is refused with
// the position of the first fault, or each byte (or unit) that starts nothing well formed becomes
// one U+FFFD, as text decoders do, as the caller asks. The wide form (WTF-8) carries every
// sequence of UTF-16 units there and back unchanged, lone surrogates included.
//
// How: a lead byte gives its sequence's length (0xC0, 0xC1, the continuation bytes and anything
// above 0xF4 start nothing); the continuation bytes are checked, and the value against the
// smallest of its length and the end of the code space. Surrogate pairs are joined before they
// are encoded.
//
// Data: none beyond the texts in and out.
#include "platform/utf.h"

#include <optional>

namespace engine {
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

// Zero marks a byte that cannot start a sequence: continuation bytes, C0 and C1 (which could only
// begin overlong forms), and F5 upwards, beyond U+10FFFF.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The code point of the shortest-form sequence at `at` (a surrogate only when allowed), and
// `at` moved past it; nothing, and `at` unmoved, when no such sequence starts there.
std::optional<char32_t> DecodeOne(std::string_view text, std::size_t& at, bool allowSurrogates) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = SequenceLength(lead);
    if (length == 0 || at + length > text.size()) return std::nullopt;
    if (length == 1) return text[at++];
    // The mask keeps the lead byte's payload bits: for E2 82 AC, 0x7F >> 3 leaves 0x2, and the two
    // following bytes make it 0x82, then 0x20AC.
    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // Smallest code point that needs each length, indexed by length. E0 80 80 passes the byte
    // checks but yields 0, below 0x800, so it is rejected as overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF) return std::nullopt;
    if (IsSurrogate(c) && !allowSurrogates) return std::nullopt;
    at += length;
    return c;
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
        return;
    }
    // U+1F600 becomes 0xF600 here, whose upper ten bits give D83D and lower ten DE00.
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

std::u16string DecodeUtf8(std::string_view text, BadText bad, bool allowSurrogates) {
    std::u16string out;
    // Enough for any input, as no sequence gives more units than it has bytes.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (std::optional<char32_t> c = DecodeOne(text, at, allowSurrogates)) {
            AppendUtf16(out, *c);
            continue;
        }
        if (bad == BadText::Refuse) {
            throw BadTextError("text is not UTF-8 (byte " + std::to_string(at) + ")");
        }
        out += static_cast<char16_t>(kReplacement);
        // Skips one byte only, so good text right after a damaged sequence survives: E2 82 41
        // gives two replacements and then the letter A.
        ++at;
    }
    return out;
}

std::string EncodeUtf8(std::u16string_view units, BadText bad, bool keepLoneSurrogates) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (IsHighSurrogate(c) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            // The increment consumes the low half, so the loop does not meet it again as a lone
            // surrogate.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else if (IsSurrogate(c) && !keepLoneSurrogates) {
            if (bad == BadText::Refuse) {
                throw BadTextError("text has a lone surrogate (unit " + std::to_string(i) + ")");
            }
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace

std::optional<char32_t> DecodeCodePoint(std::string_view utf8, std::size_t& at) {
    return DecodeOne(utf8, at, false);
}

char32_t NextCodePoint(std::string_view utf8, std::size_t& at) {
    if (std::optional<char32_t> c = DecodeOne(utf8, at, false)) return *c;
    ++at;
    return kReplacement;
}

std::u16string Utf8ToUtf16(std::string_view utf8, BadText bad) {
    return DecodeUtf8(utf8, bad, false);
}

std::string Utf16ToUtf8(std::u16string_view utf16, BadText bad) {
    return EncodeUtf8(utf16, bad, false);
}

std::u16string WideUtf8ToUtf16(std::string_view wtf8) {
    return DecodeUtf8(wtf8, BadText::Refuse, true);
}

std::string Utf16ToWideUtf8(std::u16string_view utf16) {
    // Refuse never comes into play here, because keeping lone surrogates leaves the encoder
    // nothing to refuse.
    return EncodeUtf8(utf16, BadText::Refuse, true);
}

}  // namespace engine
