#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class RijndaelCipher;

// The game's scrambled settings store over the engine's plain one. Every value is written under
// the caller's key as the Base64 text of its AES-256-CBC encrypted UTF-16LE text, with a cipher
// derived from the key's name and the configured salts, so progress cannot be read or edited in
// plain text. Optionally (never in the game) values are also XOR-scrambled first.
//
// A stored value that cannot be read back throws PrefsReadError naming the key and leaves the
// value as it was; an absent key reads as the caller's default.
class CPlayerPrefs {
  public:
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    static void SetInt(std::string_view key, int val);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue);
    // With scrambling or encryption on, throws std::invalid_argument (storing nothing) when the
    // value is not UTF-8: only UTF-8 has UTF-16 code units to encrypt.
    static void SetString(std::string_view key, std::string_view val);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");
    static void SetLong(std::string_view key, std::int64_t val);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
    static void SetFloat(std::string_view key, float val);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // Doubles bypass the scrambling: their round-trip text goes to the engine store as it is.
    static void SetDouble(std::string_view key, double value);
    static double GetDouble(std::string_view key, double defaultValue = 0.0);

    // Derives the ciphers of every key the store holds, so that their first reads pay nothing:
    // each costs a thousand rounds of key derivation. Only while nothing else uses the store, as
    // a start-up does on a thread of its own while the window opens.
    static void PrepareCiphers();

    // Lowercase hexadecimal MD5 of the text's UTF-8 bytes.
    static std::string hashSum(std::string_view strToEncrypt);

    static void setSalt(int s);
    static void useRijndael(bool use);
    static void useXor(bool use);

    // The two operands of the XOR scrambling of one key.
    struct XorOperands {
        std::uint32_t xorOperand;
        std::uint32_t plus;
    };

  private:
    static std::string encrypt(std::string_view cKey, std::u16string_view data);
    static std::u16string decrypt(std::string_view cKey);
    static std::string getEncryptionPassword(std::string_view pw);
    static int computeXorOperand(std::string_view key, std::string_view cryptedKey);
    static int computePlusOperand(int xorOperand);

    static XorOperands XorStep(std::string_view key);
    static RijndaelCipher& CipherOf(std::string_view key);
    static int Salt();
    static std::u16string ScrambledUnits(std::string_view key, std::string_view val);
    static std::u16string StoredUnits(std::string_view key);

    static std::optional<int> salt;
    static bool _useRijndael;
    static bool _useXor;
};
