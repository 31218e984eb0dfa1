#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Conversions between the game's UTF-8 texts and the UTF-16 code units the settings store
// scrambles and encrypts.
//
// The "wide" variants (WTF-8) also carry lone surrogates, encoded like any other code point, so
// that scrambled code units survive a trip through a UTF-8 text without loss.

// Throws std::invalid_argument when the text is not UTF-8.
std::u16string Utf8ToUtf16(std::string_view utf8);
// A lone surrogate becomes U+FFFD, as text decoders do.
std::string Utf16ToUtf8(std::u16string_view utf16);

// Like Utf8ToUtf16, but encoded surrogates are accepted as code units.
std::u16string WideUtf8ToUtf16(std::string_view wtf8);
// Like Utf16ToUtf8, but lone surrogates are kept.
std::string Utf16ToWideUtf8(std::u16string_view utf16);

std::vector<std::uint8_t> Utf16LeBytes(std::u16string_view utf16);
// The same into a buffer the caller reuses.
void Utf16LeBytes(std::u16string_view utf16, std::vector<std::uint8_t>& out);
// A trailing odd byte becomes U+FFFD, as text decoders do.
std::u16string Utf16FromLeBytes(std::span<const std::uint8_t> bytes);
