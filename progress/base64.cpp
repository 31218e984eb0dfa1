#include "progress/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr std::array<bool, 256> kIsDigit = [] {
    std::array<bool, 256> table{};
    for (char c :
         std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}();

bool IsBase64Digit(char c) {
    return kIsDigit[static_cast<unsigned char>(c)];
}

// Counts the trailing "=" after checking that the text is whole groups of the alphabet with at
// most two "=" at its very end. OpenSSL's block decoder alone would skip blanks and misread
// padding in the middle.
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

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    // The block encoder writes a terminating NUL: give it room, then drop it.
    text.resize(text.size() + 1);
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::vector<std::uint8_t> Base64Decode(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    Base64Decode(text, bytes);
    return bytes;
}

void Base64Decode(std::string_view text, std::vector<std::uint8_t>& out) {
    const std::size_t padding = CheckedPadding(text);
    out.resize(text.size() / 4 * 3);
    const int decoded =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
    if (decoded < 0) throw std::invalid_argument("not Base64");
    out.resize(static_cast<std::size_t>(decoded) - padding);
}
