// The store against values written by another implementation of its format (Node's crypto, see
// fixtures/make_fixtures.js): what the game writes must be what that one writes, and the other
// way round.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/settings.h"
#include "progress/c_player_prefs.h"
#include "progress/helper.h"
#include "tests/progress/scrambled_store_test.h"

namespace {

using engine::Settings;
using json = nlohmann::json;

// Parsed once, on the first call, and shared by the tests. A missing file makes the parser throw,
// since an empty stream is not valid JSON.
const json& Fixtures() {
    static const json fixtures = [] {
        std::ifstream in(std::string(PIPEBALL_PROGRESS_FIXTURES) + "/stored_values.json");
        return json::parse(in);
    }();
    return fixtures;
}

class StoredValuesTest : public ScrambledStoreTest {
  protected:
    static void Write(const json& value) {
        if (value["kind"] == "int") {
            CPlayerPrefs::SetInt(value["key"].get<std::string>(), value["value"].get<int>());
        } else {
            CPlayerPrefs::SetString(value["key"].get<std::string>(),
                                    value["value"].get<std::string>());
        }
    }

    static void ExpectReadsBack(const json& value) {
        const auto key = value["key"].get<std::string>();
        if (value["kind"] == "int") {
            // The defaults 99 and "absent" make a lost entry show up as such, where 0 or an empty
            // text could pass for a stored value.
            EXPECT_EQ(CPlayerPrefs::GetInt(key, 99), value["value"].get<int>());
        } else {
            EXPECT_EQ(CPlayerPrefs::GetString(key, "absent"), value["value"].get<std::string>());
        }
    }

    // Writes the value and compares the stored text with the fixture, then plants the fixture's
    // text in an empty store and reads it back. Doing both catches a mistake that writing and
    // reading share, which a plain round trip would hide.
    static void CheckBothWays(const json& value) {
        SCOPED_TRACE(value.dump());
        // The salts must be in force before Write, as the stored text depends on them.
        UseSalts(value["salt"].get<int>(), value["derivationSalt"].get<std::string>());
        const auto key = value["key"].get<std::string>();
        Write(value);
        EXPECT_EQ(Stored(key), value["stored"].get<std::string>());
        // Without this the read below could be answered by what Write left behind.
        Settings::DeleteAll();
        Settings::SetString(key, value["stored"].get<std::string>());
        ExpectReadsBack(value);
    }
};

TEST_F(StoredValuesTest, EncryptedValuesMatchTheOtherImplementation) {
    // A loop over an empty list would pass without checking anything.
    ASSERT_FALSE(Fixtures()["values"].empty());
    for (const json& value : Fixtures()["values"]) CheckBothWays(value);
}

TEST_F(StoredValuesTest, XorScrambledAndEncryptedValuesMatchTheOtherImplementation) {
    // Encryption is still on from SetUp, so here the XOR step and the cipher are both applied.
    // TearDown switches XOR off again.
    CPlayerPrefs::useXor(true);
    ASSERT_FALSE(Fixtures()["xorEncrypted"].empty());
    for (const json& value : Fixtures()["xorEncrypted"]) CheckBothWays(value);
}

TEST_F(StoredValuesTest, XorScrambledIntsMatchTheOtherImplementation) {
    CPlayerPrefs::useXor(true);
    // With encryption off the scrambled value is still an int, so it is read back through
    // Settings::GetInt and not as text.
    CPlayerPrefs::useRijndael(false);
    ASSERT_FALSE(Fixtures()["xorInts"].empty());
    for (const json& value : Fixtures()["xorInts"]) {
        SCOPED_TRACE(value.dump());
        // No cipher is involved, so the integer salt is enough.
        CPlayerPrefs::setSalt(value["salt"].get<int>());
        const auto key = value["key"].get<std::string>();
        CPlayerPrefs::SetInt(key, value["value"].get<int>());
        EXPECT_EQ(Settings::GetInt(key), value["stored"].get<int>());
        EXPECT_EQ(CPlayerPrefs::GetInt(key), value["value"].get<int>());
    }
}

TEST_F(StoredValuesTest, HashesMatchTheOtherImplementation) {
    for (const json& hash : Fixtures()["hashes"]) {
        EXPECT_EQ(CPlayerPrefs::hashSum(hash["text"].get<std::string>()), hash["md5"]);
    }
}

// Two lower-case digits per byte, high half first, as in the fixtures: 0x0b becomes "0b".
std::string Hex(std::span<const std::uint8_t> bytes) {
    std::string hex;
    for (std::uint8_t byte : bytes) {
        static constexpr char kDigits[] = "0123456789abcdef";
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

TEST_F(StoredValuesTest, DerivedKeysAndIvsMatchTheOtherImplementation) {
    for (const json& derivation : Fixtures()["derivations"]) {
        // Must come before the cipher is fetched, because the derivation uses this salt. It also
        // drops the ciphers of the round before, so a reference from that round must not be used
        // again.
        UseSalts(kSalt, derivation["derivationSalt"].get<std::string>());
        const RijndaelCipher& cipher =
            Helper::getRijndaelForKey(derivation["password"].get<std::string>());
        EXPECT_EQ(Hex(cipher.Key()), derivation["key"]);
        EXPECT_EQ(Hex(cipher.Iv()), derivation["iv"]);
    }
}

}  // namespace
