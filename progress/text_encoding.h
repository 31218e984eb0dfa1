#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The UTF-16 code units the settings store scrambles and encrypts, as little-endian bytes. The
// conversions from and to the game's UTF-8 texts are the engine's (platform/utf.h).

std::vector<std::uint8_t> Utf16LeBytes(std::u16string_view utf16);
// The same into a buffer the caller reuses.
void Utf16LeBytes(std::u16string_view utf16, std::vector<std::uint8_t>& out);
// A trailing odd byte becomes U+FFFD, as text decoders do.
std::u16string Utf16FromLeBytes(std::span<const std::uint8_t> bytes);
