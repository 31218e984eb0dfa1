#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
std::string Base64Encode(std::span<const std::uint8_t> bytes);
// Throws std::invalid_argument unless the text is exactly such an encoding.
std::vector<std::uint8_t> Base64Decode(std::string_view text);
// The same into a buffer the caller reuses.
void Base64Decode(std::string_view text, std::vector<std::uint8_t>& out);
