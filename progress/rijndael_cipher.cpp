#include "progress/rijndael_cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

namespace {

[[noreturn]] void ThrowOpenSslFailure(const char* step) {
    throw std::runtime_error(std::string("OpenSSL failed to ") + step);
}

EVP_CIPHER_CTX* NewContext(const EVP_CIPHER* cipher, const std::uint8_t* key,
                           const std::uint8_t* iv, int encrypt) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    if (!context) ThrowOpenSslFailure("allocate a cipher context");
    if (EVP_CipherInit_ex2(context, cipher, key, iv, encrypt, nullptr) != 1) {
        EVP_CIPHER_CTX_free(context);
        ThrowOpenSslFailure("set up AES-256-CBC");
    }
    return context;
}

const EVP_CIPHER* Aes256Cbc() {
    static EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    if (!cipher) ThrowOpenSslFailure("find AES-256-CBC");
    return cipher;
}

// Restarts the context at the IV, keeping the key schedule it was set up with.
void Restart(EVP_CIPHER_CTX* context, const std::uint8_t* iv, int encrypt) {
    if (EVP_CipherInit_ex2(context, nullptr, nullptr, iv, encrypt, nullptr) != 1) {
        ThrowOpenSslFailure("reset the cipher");
    }
}

}  // namespace

void RijndaelCipher::ContextDeleter::operator()(evp_cipher_ctx_st* context) const {
    EVP_CIPHER_CTX_free(context);
}

RijndaelCipher::RijndaelCipher(std::span<const std::uint8_t, kKeySize> key,
                               std::span<const std::uint8_t, kIvSize> iv)
    : encryptor_(NewContext(Aes256Cbc(), key.data(), iv.data(), 1)),
      decryptor_(NewContext(Aes256Cbc(), key.data(), iv.data(), 0)) {
    std::copy(key.begin(), key.end(), key_.begin());
    std::copy(iv.begin(), iv.end(), iv_.begin());
}

void RijndaelCipher::Encrypt(std::span<const std::uint8_t> plain, std::vector<std::uint8_t>& out) {
    Restart(encryptor_.get(), iv_.data(), 1);
    out.resize(plain.size() + kBlockSize);
    int written = 0;
    int last = 0;
    if (EVP_EncryptUpdate(encryptor_.get(), out.data(), &written, plain.data(),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(encryptor_.get(), out.data() + written, &last) != 1) {
        ThrowOpenSslFailure("encrypt");
    }
    out.resize(static_cast<std::size_t>(written + last));
}

void RijndaelCipher::Decrypt(std::span<const std::uint8_t> cipher, std::vector<std::uint8_t>& out) {
    if (cipher.empty() || cipher.size() % kBlockSize != 0) {
        throw std::invalid_argument("does not decrypt: not a whole number of AES blocks");
    }
    Restart(decryptor_.get(), iv_.data(), 0);
    out.resize(cipher.size() + kBlockSize);
    int written = 0;
    int last = 0;
    if (EVP_DecryptUpdate(decryptor_.get(), out.data(), &written, cipher.data(),
                          static_cast<int>(cipher.size())) != 1) {
        ThrowOpenSslFailure("decrypt");
    }
    if (EVP_DecryptFinal_ex(decryptor_.get(), out.data() + written, &last) != 1) {
        ERR_clear_error();
        throw std::invalid_argument("does not decrypt: bad padding");
    }
    out.resize(static_cast<std::size_t>(written + last));
}
