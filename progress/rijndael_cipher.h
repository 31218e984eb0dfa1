#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// AES-256-CBC with PKCS#7 padding under one fixed key and IV. The key schedules are expanded
// once, and every message starts again at the IV, so encrypting a short value costs the cipher
// work and little else.
class RijndaelCipher {
  public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kIvSize = 16;
    static constexpr std::size_t kBlockSize = 16;

    RijndaelCipher(std::span<const std::uint8_t, kKeySize> key,
                   std::span<const std::uint8_t, kIvSize> iv);
    RijndaelCipher(RijndaelCipher&&) noexcept;
    RijndaelCipher& operator=(RijndaelCipher&&) noexcept;
    ~RijndaelCipher();

    // Replaces `out` with the ciphertext, padding block included.
    void Encrypt(std::span<const std::uint8_t> plain, std::vector<std::uint8_t>& out) const;
    // Replaces `out` with the plaintext; throws std::invalid_argument when the input is not whole
    // blocks or its padding is wrong.
    void Decrypt(std::span<const std::uint8_t> cipher, std::vector<std::uint8_t>& out) const;

    const std::array<std::uint8_t, kKeySize>& Key() const { return key_; }
    const std::array<std::uint8_t, kIvSize>& Iv() const { return iv_; }

  private:
    struct KeySchedules;

    std::array<std::uint8_t, kKeySize> key_;
    std::array<std::uint8_t, kIvSize> iv_;
    std::unique_ptr<KeySchedules> schedules_;
};
