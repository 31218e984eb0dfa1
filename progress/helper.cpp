/*
 * Derives an AES cipher from each password and uses it to encrypt and decrypt bytes or text. The
 * text overloads convert to UTF-16LE bytes and Base64 around the byte overloads, and take their
 * cipher from getRijndaelForKey. One shared state holds the derivation salt and the ciphers made
 * under it, so SetDerivationSalt has to run before the first password is used.
 */
#include "progress/helper.h"

#include <nettle/md5.h>
#include <nettle/pbkdf2.h>

#include <optional>
#include <stdexcept>

#include "platform/utf.h"
#include "progress/base64.h"
#include "progress/text_encoding.h"
#include "progress/text_map.h"

namespace {

using CipherCache = TextMap<RijndaelCipher>;

struct HelperState {
    std::optional<Helper::DerivationSalt> derivationSalt;
    CipherCache rijndaelDict;
};

HelperState& State() {
    static HelperState state;
    return state;
}

// One derivation yields key and initialisation vector together: the first kKeySize bytes are the
// key, the rest the vector. The same password and salt give the same pair, so text written in an
// earlier run can be decrypted.
RijndaelCipher DeriveCipher(std::string_view password, const Helper::DerivationSalt& salt) {
    std::array<std::uint8_t, RijndaelCipher::kKeySize + RijndaelCipher::kIvSize> derived{};
    pbkdf2_hmac_sha1(password.size(), reinterpret_cast<const std::uint8_t*>(password.data()),
                     Helper::kDerivationIterations, salt.size(), salt.data(), derived.size(),
                     derived.data());
    std::span<const std::uint8_t> bytes(derived);
    return RijndaelCipher(bytes.first<RijndaelCipher::kKeySize>(),
                          bytes.subspan<RijndaelCipher::kKeySize, RijndaelCipher::kIvSize>());
}

}  // namespace

void Helper::SetDerivationSalt(const DerivationSalt& salt) {
    State().derivationSalt = salt;
    // This destroys the cached ciphers, so a reference from getRijndaelForKey must not be kept
    // across the call.
    State().rijndaelDict.clear();
}

Helper::Digest Helper::hashBytes(std::span<const std::uint8_t> input) {
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, input.size(), input.data());
    Digest digest{};
    md5_digest(&context, digest.size(), digest.data());
    return digest;
}

std::string Helper::EncryptString(std::string_view clearText, std::string_view Password) {
    const std::vector<std::uint8_t> plain =
        Utf16LeBytes(engine::Utf8ToUtf16(clearText, engine::BadText::Refuse));
    return Base64Encode(EncryptString(plain, getRijndaelForKey(Password)));
}

std::vector<std::uint8_t> Helper::EncryptString(std::span<const std::uint8_t> clearText,
                                                RijndaelCipher& cipher) {
    std::vector<std::uint8_t> encrypted;
    cipher.Encrypt(clearText, encrypted);
    return encrypted;
}

std::string Helper::DecryptString(std::string_view cipherText, std::string_view Password) {
    // Decoded before the cipher is fetched, so malformed Base64 fails without paying for a
    // derivation.
    const std::vector<std::uint8_t> encrypted = Base64Decode(cipherText);
    return engine::Utf16ToUtf8(
        Utf16FromLeBytes(DecryptString(encrypted, getRijndaelForKey(Password))),
        engine::BadText::Replace);
}

std::vector<std::uint8_t> Helper::DecryptString(std::span<const std::uint8_t> cipherData,
                                                RijndaelCipher& cipher) {
    std::vector<std::uint8_t> plain;
    cipher.Decrypt(cipherData, plain);
    return plain;
}

RijndaelCipher& Helper::getRijndaelForKey(std::string_view key) {
    HelperState& state = State();
    // A hit skips the thousand rounds of derivation.
    if (auto found = state.rijndaelDict.find(key); found != state.rijndaelDict.end()) {
        return found->second;
    }
    if (!state.derivationSalt) {
        throw std::logic_error("the settings store's derivation salt has not been configured");
    }
    // The cipher is derived before the insertion, so a failure there leaves no entry behind.
    return state.rijndaelDict
        .try_emplace(std::string(key), DeriveCipher(key, *state.derivationSalt))
        .first->second;
}
