#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// What a conversion does with input that is not well formed: overlong or cut-short UTF-8,
// bytes that start nothing, surrogates encoded on their own, lone UTF-16 surrogates.
enum class BadText {
    // Each unit that starts nothing well formed becomes U+FFFD, as text decoders do: for texts
    // from outside (the Java side) that are shown or logged.
    Replace,
    // Throws BadTextError naming where: for stored texts, where a damaged one must not pass as
    // another.
    Refuse,
};

class BadTextError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// The game's texts are UTF-8; Java's and the settings store's scrambled units are UTF-16.
std::u16string Utf8ToUtf16(std::string_view utf8, BadText bad);
std::string Utf16ToUtf8(std::u16string_view utf16, BadText bad);

// The "wide" form (WTF-8) also carries lone surrogates, encoded like any other code point, so
// that scrambled code units survive a trip through a UTF-8 text. Anything else that is not UTF-8
// is refused (BadTextError).
std::u16string WideUtf8ToUtf16(std::string_view wtf8);
std::string Utf16ToWideUtf8(std::u16string_view utf16);

// The code point of the well-formed UTF-8 sequence that starts at byte `at`, and `at` moved past
// it; nothing, and `at` unmoved, when none starts there (overlong, cut short, a surrogate, a byte
// that starts nothing).
std::optional<char32_t> DecodeCodePoint(std::string_view utf8, std::size_t& at);
// The character at byte `at` as a text is drawn, and `at` moved past it: a byte that starts no
// well-formed sequence is a U+FFFD of its own.
char32_t NextCodePoint(std::string_view utf8, std::size_t& at);

}  // namespace engine
