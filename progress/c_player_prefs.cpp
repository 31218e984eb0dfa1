/*
 * Turns typed settings into text for Settings and back. On a write a value passes through optional
 * XOR scrambling, then encryption and Base64; a read undoes the same steps in reverse. Longs and
 * floats travel as text through SetString and GetString, ints have a path of their own, and
 * doubles go straight to Settings. The salt and the two mode flags are shared by all calls, so a
 * value has to be read under the ones it was written with. setSalt must come before the first
 * operand or password is made.
 */
#include "progress/c_player_prefs.h"

#include <stdexcept>

#include "platform/settings.h"
#include "platform/utf.h"
#include "progress/base64.h"
#include "progress/helper.h"
#include "progress/number_text.h"
#include "progress/prefs_read_error.h"
#include "progress/text_encoding.h"
#include "progress/text_map.h"

// Empty until setSalt runs, which lets Salt() tell a salt never set from a salt of 0.
std::optional<int> CPlayerPrefs::salt;
bool CPlayerPrefs::_useRijndael = true;
bool CPlayerPrefs::_useXor = false;

namespace {

using engine::Settings;

// One XOR operand per key for the life of the process.
TextMap<int>& xorOperands() {
    static TextMap<int> operands;
    return operands;
}

// Byte buffers of the hot path, reused so that a warm read or write allocates little more than
// the text it stores. The store is used from the main thread only.
struct Scratch {
    // encrypt fills plain first and encrypted from it, decrypt goes the other way; the contents
    // hold only until the next call of either.
    std::vector<std::uint8_t> plain;
    std::vector<std::uint8_t> encrypted;
};

Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}

// The per-key passwords under the current salt. Only the first use of a key pays for its hash,
// which keeps a warm read or write down to the cipher work itself.
TextMap<std::string>& keyPasswords() {
    static TextMap<std::string> passwords;
    return passwords;
}

// The scrambling works on 32-bit two's-complement values that wrap; a text is scrambled code
// unit by code unit, keeping the low 16 bits.
int Wrap(std::uint32_t value) {
    return static_cast<int>(value);
}
std::uint32_t Bits(int value) {
    return static_cast<std::uint32_t>(value);
}
// With operands 3 and plus 2, the value 5 becomes (5 + 2) ^ 3 = 4. Unsigned arithmetic makes a sum
// past 32 bits wrap, which is defined, where a signed one would not be.
std::uint32_t Scrambled(std::uint32_t value, CPlayerPrefs::XorOperands operands) {
    return (value + operands.plus) ^ operands.xorOperand;
}
// Takes the steps of Scrambled in reverse order: with the same operands, 4 gives back (4 ^ 3) - 2
// = 5.
std::uint32_t Unscrambled(std::uint32_t value, CPlayerPrefs::XorOperands operands) {
    return (value ^ operands.xorOperand) - operands.plus;
}

std::string AsciiText(std::string_view key, std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (char16_t unit : units) {
        // Without this check the cast below would cut a wide unit down to some other character,
        // which might even pass for a digit.
        if (unit > 0x7F) throw PrefsReadError(std::string(key), "is not a decimal integer");
        text += static_cast<char>(unit);
    }
    return text;
}

// Widens char by char, which is right only for ASCII; the decimal text of an int, digits and a
// minus sign, meets that.
std::u16string AsciiUnits(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

// The parsers report failure as an empty optional; this turns it into an error that names the key,
// with `what` completing the phrase "is not ...".
template <typename Number>
Number ParsedOrThrow(std::string_view key, std::optional<Number> parsed, const char* what) {
    if (!parsed) throw PrefsReadError(std::string(key), std::string("is not ") + what);
    return *parsed;
}

}  // namespace

bool CPlayerPrefs::HasKey(std::string_view key) {
    return Settings::HasKey(key);
}
void CPlayerPrefs::DeleteKey(std::string_view key) {
    Settings::DeleteKey(key);
}
void CPlayerPrefs::DeleteAll() {
    Settings::DeleteAll();
}
void CPlayerPrefs::Save() {
    Settings::Save();
}

void CPlayerPrefs::SetInt(std::string_view key, int val) {
    // An int is scrambled as a number before it becomes text, whereas SetString scrambles each
    // code unit of the text. With XOR on, the two forms are therefore not interchangeable under
    // one key.
    const int value = _useXor ? Wrap(Scrambled(Bits(val), XorStep(key))) : val;
    if (_useRijndael) {
        Settings::SetString(key, encrypt(key, AsciiUnits(std::to_string(value))));
    } else {
        Settings::SetInt(key, value);
    }
}

int CPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    // Returned before any decoding, so the default is never unscrambled.
    if (!Settings::HasKey(key)) return defaultValue;
    const int value = _useRijndael ? ParsedOrThrow(key, ParseInt32(AsciiText(key, decrypt(key))),
                                                   "a decimal integer")
                                   : Settings::GetInt(key, 0);
    return _useXor ? Wrap(Unscrambled(Bits(value), XorStep(key))) : value;
}

void CPlayerPrefs::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool CPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    // Exactly 1 counts as true: a stored 2 reads as false, not as the default.
    return HasKey(key) ? GetInt(key) == 1 : defaultValue;
}

void CPlayerPrefs::SetString(std::string_view key, std::string_view val) {
    if (!_useXor && !_useRijndael) {
        Settings::SetString(key, std::string(val));
        return;
    }
    // Text that is not UTF-8 throws here, before the store is touched, so the earlier value stays.
    std::u16string units = ScrambledUnits(key, val);
    // Scrambled units may include lone surrogates, which have no valid UTF-8 form; the XOR-only
    // case therefore writes the wide form that StoredUnits reads.
    Settings::SetString(key, _useRijndael ? encrypt(key, units) : engine::Utf16ToWideUtf8(units));
}

std::string CPlayerPrefs::GetString(std::string_view key, const std::string& defaultValue) {
    if (!Settings::HasKey(key)) return defaultValue;
    if (!_useXor && !_useRijndael) return Settings::GetString(key);
    std::u16string units = StoredUnits(key);
    if (_useXor) {
        const XorOperands operands = XorStep(key);
        // Keeping 16 bits loses nothing, since carries and borrows only move upwards. With
        // operands 3 and 2, 0xFFFF is stored as 0x0002, and (2 ^ 3) - 2 wraps to a value whose low
        // 16 bits are 0xFFFF again.
        for (char16_t& unit : units) unit = static_cast<char16_t>(Unscrambled(unit, operands));
    }
    return engine::Utf16ToUtf8(units, engine::BadText::Replace);
}

void CPlayerPrefs::SetLong(std::string_view key, std::int64_t val) {
    SetString(key, std::to_string(val));
}

std::int64_t CPlayerPrefs::GetLong(std::string_view key, std::int64_t defaultValue) {
    // An absent key takes the same path: the default is turned into text and parsed back.
    return ParsedOrThrow(key, ParseInt64(GetString(key, std::to_string(defaultValue))),
                         "a decimal integer");
}

void CPlayerPrefs::SetFloat(std::string_view key, float val) {
    SetString(key, RoundTripText(val));
}

float CPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return ParsedOrThrow(key, ParseFloat(GetString(key, RoundTripText(defaultValue))), "a number");
}

void CPlayerPrefs::SetDouble(std::string_view key, double value) {
    Settings::SetString(key, RoundTripText(value));
}

double CPlayerPrefs::GetDouble(std::string_view key, double defaultValue) {
    const std::string text = Settings::GetString(key, RoundTripText(defaultValue));
    // A key that holds empty text reads as zero, not as the caller's default.
    if (text.empty()) return 0.0;
    return ParsedOrThrow(key, ParseDouble(text), "a number");
}

std::string CPlayerPrefs::hashSum(std::string_view strToEncrypt) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(strToEncrypt.data());
    std::string hex;
    hex.reserve(32);
    for (std::uint8_t byte : Helper::hashBytes({bytes, strToEncrypt.size()})) {
        // High half first, so the byte 0x3F gives "3f" and 16 digest bytes fill the 32 characters
        // reserved.
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

void CPlayerPrefs::setSalt(int s) {
    salt = s;
    // Operands and passwords are made from the salt: keeping the old ones would scramble new
    // writes with a salt the next launch does not know.
    xorOperands().clear();
    keyPasswords().clear();
}

// Changes how later calls write and read; values already stored are not converted.
void CPlayerPrefs::useRijndael(bool use) {
    _useRijndael = use;
}
void CPlayerPrefs::useXor(bool use) {
    _useXor = use;
}

std::string CPlayerPrefs::encrypt(std::string_view cKey, std::u16string_view data) {
    RijndaelCipher& cipher = CipherOf(cKey);
    Scratch& scratch = TheScratch();
    Utf16LeBytes(data, scratch.plain);
    cipher.Encrypt(scratch.plain, scratch.encrypted);
    return Base64Encode(scratch.encrypted);
}

std::u16string CPlayerPrefs::decrypt(std::string_view cKey) {
    const std::string* stored = Settings::FindString(cKey);
    RijndaelCipher& cipher = CipherOf(cKey);
    Scratch& scratch = TheScratch();
    // Malformed Base64 or a failed decryption becomes a read error naming the key. A salt that was
    // never set is a setup mistake and leaves as std::logic_error from CipherOf above.
    try {
        Base64Decode(stored ? *stored : "", scratch.encrypted);
        cipher.Decrypt(scratch.encrypted, scratch.plain);
    } catch (const std::invalid_argument& failure) {
        throw PrefsReadError(std::string(cKey), failure.what());
    }
    return Utf16FromLeBytes(scratch.plain);
}

// Key "gold" under salt 7 gives the hash of "gold7", so each key gets its own password and a new
// salt changes them all.
std::string CPlayerPrefs::getEncryptionPassword(std::string_view pw) {
    return hashSum(std::string(pw) + std::to_string(Salt()));
}

// Fills both the password cache here and the cipher cache in Helper. A key not yet stored still
// pays on its first use.
void CPlayerPrefs::PrepareCiphers() {
    if (!_useRijndael) return;
    for (const std::string& key : Settings::Keys()) CipherOf(key);
}

RijndaelCipher& CPlayerPrefs::CipherOf(std::string_view key) {
    auto& passwords = keyPasswords();
    auto found = passwords.find(key);
    if (found == passwords.end()) {
        // The password is computed before the insertion, so when Salt() throws no half-made entry
        // remains.
        found = passwords.emplace(std::string(key), getEncryptionPassword(key)).first;
    }
    return Helper::getRijndaelForKey(found->second);
}

// Adds the UTF-16 units of cryptedKey to the salt, modulo 2^32: "ab" under salt 10 gives 10 + 97 +
// 98 = 205. The cache looks at key alone, so both arguments must agree from call to call, as
// XorStep ensures by passing the same text twice.
int CPlayerPrefs::computeXorOperand(std::string_view key, std::string_view cryptedKey) {
    auto& operands = xorOperands();
    if (auto found = operands.find(key); found != operands.end()) return found->second;
    std::uint32_t sum = Bits(Salt());
    for (char16_t unit : engine::Utf8ToUtf16(cryptedKey, engine::BadText::Refuse)) sum += unit;
    operands.emplace(std::string(key), Wrap(sum));
    return Wrap(sum);
}

// Keeps the bits whose lower neighbour is also set: 205 & 410 = 136. The shift is done unsigned,
// so the top bit simply drops out.
int CPlayerPrefs::computePlusOperand(int xorOperand) {
    return Wrap(Bits(xorOperand) & (Bits(xorOperand) << 1));
}

CPlayerPrefs::XorOperands CPlayerPrefs::XorStep(std::string_view key) {
    const int x = computeXorOperand(key, key);
    return {Bits(x), Bits(computePlusOperand(x))};
}

int CPlayerPrefs::Salt() {
    if (!salt) throw std::logic_error("the settings store's salt has not been configured");
    return *salt;
}

std::u16string CPlayerPrefs::ScrambledUnits(std::string_view key, std::string_view val) {
    std::u16string units;
    try {
        units = engine::Utf8ToUtf16(val, engine::BadText::Refuse);
    } catch (const std::invalid_argument&) {
        // Replaces the converter's message with one that names the key, which the converter does
        // not know.
        throw std::invalid_argument("settings value for \"" + std::string(key) + "\" is not UTF-8");
    }
    if (_useXor) {
        const XorOperands operands = XorStep(key);
        for (char16_t& unit : units) unit = static_cast<char16_t>(Scrambled(unit, operands));
    }
    return units;
}

// Undoes only the outer layer; with XOR on, the units returned are still scrambled and GetString
// finishes the work.
std::u16string CPlayerPrefs::StoredUnits(std::string_view key) {
    if (_useRijndael) return decrypt(key);
    try {
        return engine::WideUtf8ToUtf16(Settings::GetString(key));
    } catch (const std::invalid_argument& failure) {
        throw PrefsReadError(std::string(key), failure.what());
    }
}
