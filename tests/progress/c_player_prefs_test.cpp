/*
 * Tests a preference store layered over the engine's Settings. Most values pass through optional
 * Rijndael and XOR scrambling, while doubles are kept as plain text. An absent key reads as the
 * default, but with encryption on an entry that is present and unreadable throws PrefsReadError
 * naming its key. The tests look at raw entries through Stored and plant damaged or plain ones
 * through Settings. The switches and the salt are static, so tests change them before writing and
 * read back under the same settings.
 */
#include "progress/c_player_prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "progress/base64.h"
#include "progress/prefs_read_error.h"
#include "tests/progress/scrambled_store_test.h"

namespace {

using engine::Settings;
using CPlayerPrefsTest = ScrambledStoreTest;

// Runs `read` and returns the key named by the PrefsReadError it must throw.
template <typename Read>
std::string FailingKey(Read read) {
    try {
        read();
    } catch (const PrefsReadError& error) {
        // The message has to quote the key as well, so that a log line alone tells which entry
        // failed.
        EXPECT_NE(std::string(error.what()).find("\"" + error.key() + "\""), std::string::npos);
        return error.key();
    }
    // ADD_FAILURE does not stop the test, so an empty key is returned and the caller's comparison
    // fails too.
    ADD_FAILURE() << "the read did not fail";
    return {};
}

TEST_F(CPlayerPrefsTest, AValueIsOneTextEntryOfBase64UnderThePlainKey) {
    CPlayerPrefs::SetInt("coins", 50);
    EXPECT_EQ(Settings::Keys(), std::vector<std::string>{"coins"});
    EXPECT_EQ(Settings::KindOf("coins"), Settings::Kind::String);
    const std::string stored = Stored("coins");
    // Sixteen bytes, one cipher block, encode to 24 characters ending in "==". The longer number
    // below takes 44 characters, enough for the 32 bytes of two blocks.
    EXPECT_EQ(stored.size(), 24u);
    EXPECT_EQ(stored.substr(22), "==");
    EXPECT_EQ(CPlayerPrefs::GetInt("coins"), 50);

    CPlayerPrefs::SetInt("coins", 12345678);
    EXPECT_EQ(Stored("coins").size(), 44u);
    EXPECT_EQ(CPlayerPrefs::GetInt("coins"), 12345678);
}

TEST_F(CPlayerPrefsTest, TheSameValueGivesATextPerKeyThatDoesNotChange) {
    CPlayerPrefs::SetInt("best_score", 7);
    CPlayerPrefs::SetInt("Curr_ball", 7);
    const std::string first = Stored("best_score");
    // The same value under two keys must differ, so the key takes part in the scrambling. Writing
    // it again must give the same text, so nothing random may enter it.
    EXPECT_NE(first, Stored("Curr_ball"));
    CPlayerPrefs::SetInt("best_score", 7);
    EXPECT_EQ(Stored("best_score"), first);
}

TEST_F(CPlayerPrefsTest, IntsRoundTripAcrossTheirRange) {
    for (int value :
         {0, 1, -1, 50, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        CPlayerPrefs::SetInt("k", value);
        // The default of 99 is none of the values written, so falling back to it cannot pass for a
        // successful read.
        EXPECT_EQ(CPlayerPrefs::GetInt("k", 99), value);
    }
}

TEST_F(CPlayerPrefsTest, AbsentKeysReadAsTheirDefaults) {
    EXPECT_FALSE(CPlayerPrefs::HasKey("absent"));
    EXPECT_EQ(CPlayerPrefs::GetInt("absent"), 0);
    EXPECT_EQ(CPlayerPrefs::GetInt("absent", -5), -5);
    EXPECT_EQ(CPlayerPrefs::GetString("absent"), "");
    EXPECT_EQ(CPlayerPrefs::GetString("absent", "d"), "d");
    // This default needs more than 32 bits, so it would come back changed if it were narrowed to
    // an int on the way.
    EXPECT_EQ(CPlayerPrefs::GetLong("absent", 1LL << 40), 1LL << 40);
    EXPECT_EQ(CPlayerPrefs::GetFloat("absent", 0.3f), 0.3f);
    EXPECT_TRUE(CPlayerPrefs::GetBool("absent", true));
    EXPECT_FALSE(CPlayerPrefs::GetBool("absent", false));
    // Reading with a default must not create the entry.
    EXPECT_TRUE(Settings::Keys().empty());
}

TEST_F(CPlayerPrefsTest, ABoolIsTrueOnlyForTheStoredIntOne) {
    const std::vector<std::pair<int, bool>> cases = {
        {1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& [stored, expected] : cases) {
        CPlayerPrefs::SetInt("flag", stored);
        // The default is the opposite of the expected answer, so a read that ignored the stored
        // int and fell back would fail.
        EXPECT_EQ(CPlayerPrefs::GetBool("flag", !expected), expected) << stored;
    }
    CPlayerPrefs::SetBool("flag", true);
    EXPECT_EQ(CPlayerPrefs::GetInt("flag"), 1);
    CPlayerPrefs::SetBool("flag", false);
    EXPECT_EQ(CPlayerPrefs::GetInt("flag", 5), 0);
}

TEST_F(CPlayerPrefsTest, TextsRoundTripWithAnyCharacter) {
    for (const std::string text : {"", "hello", "游戏结束", "ball \U0001F3C0 gem \U0001F48E",
                                   "a text longer than one block of sixteen bytes"}) {
        CPlayerPrefs::SetString("text", text);
        EXPECT_EQ(CPlayerPrefs::GetString("text", "default"), text);
    }
}

TEST_F(CPlayerPrefsTest, ATextThatIsNotUtf8IsRefusedAndNothingStored) {
    // The byte 0xff cannot occur in UTF-8. The text is refused before anything is written, so the
    // key stays absent.
    EXPECT_THROW(CPlayerPrefs::SetString("text", "bad\xff"), std::invalid_argument);
    EXPECT_FALSE(CPlayerPrefs::HasKey("text"));
}

TEST_F(CPlayerPrefsTest, LongsAndFloatsGoThroughTheirTexts) {
    CPlayerPrefs::SetLong("long", -(1LL << 62));
    EXPECT_EQ(CPlayerPrefs::GetLong("long"), -(1LL << 62));
    CPlayerPrefs::SetFloat("float", 0.1f);
    EXPECT_EQ(CPlayerPrefs::GetFloat("float"), 0.1f);
    // A float is kept as a short text that reads back to the same float, here "0.1", and GetString
    // can read that entry. The exponent form written below must be understood too.
    EXPECT_EQ(CPlayerPrefs::GetString("float"), "0.1");
    CPlayerPrefs::SetString("float", "1E+20");
    EXPECT_EQ(CPlayerPrefs::GetFloat("float"), 1e20f);
}

TEST_F(CPlayerPrefsTest, ValuesThatDoNotReadBackFailNamingTheKeyAndStayAsTheyWere) {
    // Each entry breaks a different step of the read. "cut" is valid base64, but its 20 characters
    // decode to 15 bytes, one short of a block; the five bytes of "not whole blocks" fail for the
    // same reason.
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"not base64", "@@@@"},
        {"cut", "x73YZcLGyxgN2Wp9E5He"},
        {"not whole blocks", Base64Encode(std::vector<std::uint8_t>(5, 1))},
        {"empty", ""},
    };
    for (const auto& [key, text] : damaged) {
        Settings::SetString(key, text);
        // A default is passed to both reads to show that it stands in only for an absent key,
        // never for a damaged entry.
        EXPECT_EQ(FailingKey([&] { CPlayerPrefs::GetInt(key, 3); }), key);
        EXPECT_EQ(FailingKey([&] { CPlayerPrefs::GetString(key, "d"); }), key);
        EXPECT_EQ(Stored(key), text);
    }
}

TEST_F(CPlayerPrefsTest, AHandEditedLastBlockWithBadPaddingFailsTheRead) {
    CPlayerPrefs::SetInt("coins", 50);
    std::vector<std::uint8_t> cipher = Base64Decode(Stored("coins"));
    // Changing one byte keeps the length at a whole block and the base64 valid, so the failure has
    // to come from the decrypted contents.
    cipher.back() ^= 0x5a;
    const std::string edited = Base64Encode(cipher);
    Settings::SetString("coins", edited);

    EXPECT_EQ(FailingKey([] { CPlayerPrefs::GetInt("coins"); }), "coins");
    EXPECT_EQ(Stored("coins"), edited);
}

TEST_F(CPlayerPrefsTest, AValueThatDecryptsButIsNoIntegerFailsTheIntRead) {
    // These are stored properly encrypted, so only parsing can fail. The whole text must be a
    // number: "12a" and " 5" are refused, and 99999999999 exceeds the largest int, 2147483647.
    for (const std::string text : {"abc", "", "12a", " 5", "99999999999", "游"}) {
        CPlayerPrefs::SetString("coins", text);
        EXPECT_EQ(FailingKey([] { CPlayerPrefs::GetInt("coins"); }), "coins") << text;
    }
    CPlayerPrefs::SetString("long", "1.5");
    EXPECT_EQ(FailingKey([] { CPlayerPrefs::GetLong("long"); }), "long");
    CPlayerPrefs::SetString("float", "fast");
    EXPECT_EQ(FailingKey([] { CPlayerPrefs::GetFloat("float"); }), "float");
}

TEST_F(CPlayerPrefsTest, AnEditedValueThatStillDecryptsReadsAsItIs) {
    // Ints are kept as their decimal text, so a number written with SetString can be read with
    // GetInt.
    CPlayerPrefs::SetString("coins", "-20");
    EXPECT_EQ(CPlayerPrefs::GetInt("coins"), -20);
}

TEST_F(CPlayerPrefsTest, APlainEngineIntUnderTheKeyDoesNotDecrypt) {
    Settings::SetInt("ResurrectionCount", 2);
    // With encryption on, a native int entry is neither taken as the value nor replaced by the
    // default: the read fails and the entry keeps its 2.
    EXPECT_EQ(FailingKey([] { CPlayerPrefs::GetInt("ResurrectionCount"); }), "ResurrectionCount");
    EXPECT_EQ(Settings::GetInt("ResurrectionCount"), 2);
}

TEST_F(CPlayerPrefsTest, DoublesAreKeptAsPlainRoundTripText) {
    const std::vector<double> values = {0.1,    -0.0,      1e300,
                                        5e-324, 1.0 / 3.0, std::numeric_limits<double>::infinity()};
    for (double value : values) {
        CPlayerPrefs::SetDouble("d", value);
        EXPECT_EQ(CPlayerPrefs::GetDouble("d", 7.0), value);
        // -0.0 compares equal to 0.0, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(CPlayerPrefs::GetDouble("d")), std::signbit(value));
    }
    CPlayerPrefs::SetDouble("d", 0.1);
    // Encryption is still on here, yet the stored text is readable: doubles bypass the scrambling.
    EXPECT_EQ(Stored("d"), "0.1");
    // NaN does not equal itself, so it cannot join the list of values compared above.
    CPlayerPrefs::SetDouble("d", std::nan(""));
    EXPECT_EQ(Stored("d"), "NaN");
    EXPECT_TRUE(std::isnan(CPlayerPrefs::GetDouble("d")));
}

TEST_F(CPlayerPrefsTest, GetDoubleOfAnAbsentKeyIsTheDefaultAndOfAnEmptyTextZero) {
    EXPECT_EQ(CPlayerPrefs::GetDouble("absent", 2.5), 2.5);
    EXPECT_EQ(CPlayerPrefs::GetDouble("absent"), 0.0);
    Settings::SetString("d", "");
    EXPECT_EQ(CPlayerPrefs::GetDouble("d", 2.5), 0.0);
    // "1.5" alone would parse, but the rest of the text may not be ignored.
    Settings::SetString("d", "1.5.2");
    EXPECT_EQ(FailingKey([] { CPlayerPrefs::GetDouble("d"); }), "d");
}

TEST_F(CPlayerPrefsTest, HasDeleteAndDeleteAllActOnTheEngineStore) {
    CPlayerPrefs::SetInt("a", 1);
    // Entries written straight to Settings share the same key space, so HasKey sees them and
    // DeleteAll removes them along with the scrambled ones.
    Settings::SetInt("plain", 2);
    EXPECT_TRUE(CPlayerPrefs::HasKey("a"));
    EXPECT_TRUE(CPlayerPrefs::HasKey("plain"));
    CPlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(Settings::HasKey("a"));
    CPlayerPrefs::DeleteAll();
    EXPECT_TRUE(Settings::Keys().empty());
}

TEST_F(CPlayerPrefsTest, AnotherSaltGivesAnotherText) {
    CPlayerPrefs::SetInt("coins", 50);
    const std::string first = Stored("coins");
    CPlayerPrefs::setSalt(-12);
    // The value is written again under the new salt before it is read; the text made with the
    // earlier salt is only compared.
    CPlayerPrefs::SetInt("coins", 50);
    EXPECT_NE(Stored("coins"), first);
    EXPECT_EQ(CPlayerPrefs::GetInt("coins"), 50);
}

// Start-up prepares the ciphers of whatever the store holds, plain entries and values that do not
// decrypt included: nothing stored changes, and every value reads as before.
TEST_F(CPlayerPrefsTest, PreparingTheCiphersOfTheStoredKeysChangesNothing) {
    CPlayerPrefs::SetInt("coins", 50);
    CPlayerPrefs::SetString("name", "旧");
    Settings::SetInt("plain", 3);
    Settings::SetString("garbled", "not base64 at all");
    const std::string coins = Stored("coins");

    CPlayerPrefs::PrepareCiphers();

    EXPECT_EQ(Stored("coins"), coins);
    EXPECT_EQ(Settings::GetInt("plain"), 3);
    EXPECT_EQ(CPlayerPrefs::GetInt("coins"), 50);
    EXPECT_EQ(CPlayerPrefs::GetString("name"), "旧");
    EXPECT_EQ(FailingKey([] { CPlayerPrefs::GetInt("garbled"); }), "garbled");
}

TEST_F(CPlayerPrefsTest, HashSumIsLowercaseHexMd5OfTheUtf8Bytes) {
    // This digest contains the bytes 00 and 04, so it also checks that small bytes keep their
    // leading zero.
    EXPECT_EQ(CPlayerPrefs::hashSum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(CPlayerPrefs::hashSum("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

// ---- XOR scrambling ----------------------------------------------------------------------

class XorTest : public ScrambledStoreTest {
  protected:
    void SetUp() override {
        // The base SetUp runs first, then XOR is added. Encryption stays as the fixture left it,
        // so tests of XOR alone turn it off themselves.
        ScrambledStoreTest::SetUp();
        CPlayerPrefs::useXor(true);
    }
};

// The smallest int is written as a subtraction because 0x80000000 would be an unsigned literal.
// The last value is the negative of 0x12345678.
const std::vector<int> kEdgeInts = {
    0, 1, -1, 50, 0x7fffffff, -0x7fffffff - 1, -2, 1 << 30, 0x7ffffffe, 0x12345678, -305419896};

TEST_F(XorTest, WithoutEncryptionIntsRoundTripAndAreStoredNativelyScrambled) {
    CPlayerPrefs::useRijndael(false);
    for (int value : kEdgeInts) {
        for (const char* key : {"k", "coins", "numof_enter_scene_游戏"}) {
            CPlayerPrefs::SetInt(key, value);
            // Without encryption the scrambled int is still an int, so the entry keeps the native
            // kind instead of becoming text.
            EXPECT_EQ(Settings::KindOf(key), Settings::Kind::Int);
            EXPECT_EQ(CPlayerPrefs::GetInt(key), value) << key << " " << value;
        }
    }
    // The largest possible salt checks that the scrambling can still be undone at the edge of the
    // int range.
    CPlayerPrefs::setSalt(std::numeric_limits<int>::max());
    for (int value : kEdgeInts) {
        CPlayerPrefs::SetInt("coins", value);
        EXPECT_EQ(CPlayerPrefs::GetInt("coins"), value);
    }
}

TEST_F(XorTest, WithEncryptionIntsAndTextsRoundTrip) {
    for (int value : kEdgeInts) {
        CPlayerPrefs::SetInt("coins", value);
        EXPECT_EQ(CPlayerPrefs::GetInt("coins"), value);
    }
    for (const std::string text : {"", "hello", "游戏结束", "\U0001F3C0\U0001F48E"}) {
        CPlayerPrefs::SetString("name", text);
        EXPECT_EQ(CPlayerPrefs::GetString("name"), text);
    }
}

TEST_F(XorTest, WithoutEncryptionTextsRoundTripThroughTheEngineText) {
    CPlayerPrefs::useRijndael(false);
    for (const std::string text : {"", "hello", "游戏结束", "\U0001F3C0\U0001F48E"}) {
        CPlayerPrefs::SetString("name", text);
        EXPECT_EQ(CPlayerPrefs::GetString("name"), text);
    }
    CPlayerPrefs::SetString("name", "hello");
    // A round trip alone would also pass if nothing were scrambled, so the raw entry is compared
    // as well.
    EXPECT_NE(Stored("name"), "hello");
}

TEST_F(CPlayerPrefsTest, WithEverythingOffValuesGoToTheEngineStoreAsTheyAre) {
    CPlayerPrefs::useRijndael(false);
    CPlayerPrefs::SetInt("i", 5);
    CPlayerPrefs::SetString("s", "游戏");
    EXPECT_EQ(Settings::GetInt("i"), 5);
    EXPECT_EQ(Settings::GetString("s"), "游戏");
    EXPECT_EQ(CPlayerPrefs::GetInt("i"), 5);
    EXPECT_EQ(CPlayerPrefs::GetString("s"), "游戏");
    // With encryption off, asking for an int where a text is stored gives 0, neither the default
    // of 9 nor an error.
    EXPECT_EQ(CPlayerPrefs::GetInt("s", 9), 0);
}

}  // namespace
