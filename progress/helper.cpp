#include "progress/helper.h"

#include <openssl/evp.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/utf.h"
#include "progress/base64.h"
#include "progress/text_encoding.h"
#include "progress/text_map.h"

namespace {

using CipherCache = TextMap<RijndaelCipher>;

struct DigestContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

struct HelperState {
    std::optional<Helper::DerivationSalt> derivationSalt;
    CipherCache rijndaelDict;
    std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> hash;
};

HelperState& State() {
    static HelperState state;
    return state;
}

const EVP_MD* Md5() {
    static EVP_MD* md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    if (!md5) throw std::runtime_error("OpenSSL has no MD5");
    return md5;
}

EVP_MD_CTX* HashContext() {
    auto& hash = State().hash;
    if (!hash) hash.reset(EVP_MD_CTX_new());
    if (!hash) throw std::runtime_error("OpenSSL failed to allocate a digest context");
    return hash.get();
}

RijndaelCipher DeriveCipher(std::string_view password, const Helper::DerivationSalt& salt) {
    std::array<std::uint8_t, RijndaelCipher::kKeySize + RijndaelCipher::kIvSize> derived{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), Helper::kDerivationIterations, EVP_sha1(),
                          static_cast<int>(derived.size()), derived.data()) != 1) {
        throw std::runtime_error("OpenSSL failed to derive a key");
    }
    std::span<const std::uint8_t> bytes(derived);
    return RijndaelCipher(bytes.first<RijndaelCipher::kKeySize>(),
                          bytes.subspan<RijndaelCipher::kKeySize, RijndaelCipher::kIvSize>());
}

}  // namespace

void Helper::SetDerivationSalt(const DerivationSalt& salt) {
    State().derivationSalt = salt;
    State().rijndaelDict.clear();
}

Helper::Digest Helper::hashBytes(std::span<const std::uint8_t> input) {
    EVP_MD_CTX* context = HashContext();
    Digest digest{};
    if (EVP_DigestInit_ex2(context, Md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context, input.data(), input.size()) != 1 ||
        EVP_DigestFinal_ex(context, digest.data(), nullptr) != 1) {
        throw std::runtime_error("OpenSSL failed to hash");
    }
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
    if (auto found = state.rijndaelDict.find(key); found != state.rijndaelDict.end()) {
        return found->second;
    }
    if (!state.derivationSalt) {
        throw std::logic_error("the settings store's derivation salt has not been configured");
    }
    return state.rijndaelDict
        .try_emplace(std::string(key), DeriveCipher(key, *state.derivationSalt))
        .first->second;
}
