/*
 * Encrypts and decrypts whole messages with nettle's AES-256 in CBC mode. The constructor expands
 * the key into two schedules, which both operations then only read. Each call pads or unpads the
 * message itself and works on its own copy of the IV, so calls do not depend on one another.
 */
#include "progress/rijndael_cipher.h"

#include <nettle/aes.h>
#include <nettle/cbc.h>

#include <algorithm>
#include <stdexcept>

namespace {

// The block decryption in the shape nettle's CBC mode calls.
void DecryptBlocks(const void* schedule, std::size_t length, std::uint8_t* dst,
                   const std::uint8_t* src) {
    aes256_decrypt(static_cast<const aes256_ctx*>(schedule), length, dst, src);
}

// The PKCS#7 padding of a decrypted message: its last byte, when that is from 1 to a block and
// the bytes it covers all equal it; otherwise 0.
std::size_t PaddingLength(std::span<const std::uint8_t> plain) {
    // Needs at least one byte; Decrypt has refused empty input by then.
    const std::uint8_t last = plain.back();
    if (last == 0 || last > RijndaelCipher::kBlockSize) return 0;
    const bool whole = std::all_of(plain.end() - last, plain.end(),
                                   [last](std::uint8_t byte) { return byte == last; });
    return whole ? last : 0;
}

}  // namespace

struct RijndaelCipher::KeySchedules {
    aes256_ctx encrypt;
    aes256_ctx decrypt;
};

// The decryption schedule is derived from the encryption one, so the order of the two key calls
// matters.
RijndaelCipher::RijndaelCipher(std::span<const std::uint8_t, kKeySize> key,
                               std::span<const std::uint8_t, kIvSize> iv)
    : schedules_(std::make_unique<KeySchedules>()) {
    std::copy(key.begin(), key.end(), key_.begin());
    std::copy(iv.begin(), iv.end(), iv_.begin());
    aes256_set_encrypt_key(&schedules_->encrypt, key.data());
    aes256_invert_key(&schedules_->decrypt, &schedules_->encrypt);
}

// Defaulted here, where KeySchedules is complete, as unique_ptr must be able to delete it. A
// moved-from cipher has no schedules and must not be used until it is assigned again.
RijndaelCipher::RijndaelCipher(RijndaelCipher&&) noexcept = default;
RijndaelCipher& RijndaelCipher::operator=(RijndaelCipher&&) noexcept = default;
RijndaelCipher::~RijndaelCipher() = default;

// The input must not be a view into `out`, which is overwritten while the input is copied.
void RijndaelCipher::Encrypt(std::span<const std::uint8_t> plain,
                             std::vector<std::uint8_t>& out) const {
    // From 1 to 16, never 0: 5 bytes get 11 more, and 16 bytes get a full block of 16, so Decrypt
    // always finds padding to remove.
    const std::size_t padding = kBlockSize - plain.size() % kBlockSize;
    out.assign(plain.begin(), plain.end());
    out.insert(out.end(), padding, static_cast<std::uint8_t>(padding));
    // nettle advances the IV in place as it chains blocks; the copy keeps iv_ as the start of the
    // next message.
    std::array<std::uint8_t, kIvSize> chain = iv_;
    cbc_aes256_encrypt(&schedules_->encrypt, chain.data(), out.size(), out.data(), out.data());
}

void RijndaelCipher::Decrypt(std::span<const std::uint8_t> cipher,
                             std::vector<std::uint8_t>& out) const {
    if (cipher.empty() || cipher.size() % kBlockSize != 0) {
        throw std::invalid_argument("does not decrypt: not a whole number of AES blocks");
    }
    out.resize(cipher.size());
    std::array<std::uint8_t, kIvSize> chain = iv_;
    cbc_decrypt(&schedules_->decrypt, DecryptBlocks, kBlockSize, chain.data(), out.size(),
                out.data(), cipher.data());
    const std::size_t padding = PaddingLength(out);
    // By now `out` holds the decrypted bytes with their ending, so a caller that catches this must
    // not take them for the message.
    if (padding == 0) throw std::invalid_argument("does not decrypt: bad padding");
    out.resize(out.size() - padding);
}
