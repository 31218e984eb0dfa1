#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "progress/rijndael_cipher.h"

// The settings store's cryptography: MD5 hashing and one AES cipher per password, derived with
// PBKDF2-HMAC-SHA1 once and kept for the life of the process.
class Helper {
  public:
    static constexpr std::size_t kDerivationSaltSize = 13;
    static constexpr int kDerivationIterations = 1000;
    using Digest = std::array<std::uint8_t, 16>;
    using DerivationSalt = std::array<std::uint8_t, kDerivationSaltSize>;

    // The fixed salt of the key derivation, from the game's configuration. Ciphers derived under
    // an earlier salt are dropped.
    static void SetDerivationSalt(const DerivationSalt& salt);

    static Digest hashBytes(std::span<const std::uint8_t> input);

    // UTF-16LE bytes of the text, encrypted with the password's cipher, as Base64.
    static std::string EncryptString(std::string_view clearText, std::string_view Password);
    static std::vector<std::uint8_t> EncryptString(std::span<const std::uint8_t> clearText,
                                                   RijndaelCipher& cipher);
    // The reverse; throws std::invalid_argument when the text is not Base64 or does not decrypt.
    static std::string DecryptString(std::string_view cipherText, std::string_view Password);
    static std::vector<std::uint8_t> DecryptString(std::span<const std::uint8_t> cipherData,
                                                   RijndaelCipher& cipher);

    // The cached cipher of a password; throws std::logic_error before SetDerivationSalt.
    static RijndaelCipher& getRijndaelForKey(std::string_view key);
};
