/*
 * Runs the preferences command in process and checks its exit status, its two output streams and
 * what it leaves in the store. The raw commands show the stored text while the get commands
 * decrypt it, so pairing them tells a wrong value from a wrong encoding. Opening the directory
 * again between two commands shows that the first one saved its work. In these tests status 1
 * means a value that could not be read or saved, and 2 a command line that was refused.
 */
#include "progress/prefs_command.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/settings.h"
#include "progress/c_player_prefs.h"
#include "tests/progress/scrambled_store_test.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Settings;

struct Result {
    int status;
    std::string out;
    std::string err;
};

// Each test works on a store of its own temporary data directory, as the command does.
class PrefsCommandTest : public ScrambledStoreTest {
  protected:
    // The base class opens a store in memory, so the directory must be opened after it; the other
    // way round the tests would never touch the disk.
    void SetUp() override {
        ScrambledStoreTest::SetUp();
        Settings::Open(dir_);
    }

    // Leaves the directory's store while scratch_ still exists, as members are destroyed only
    // after TearDown.
    void TearDown() override {
        Settings::OpenInMemory();
        ScrambledStoreTest::TearDown();
    }

    static Result Run(const std::vector<std::string>& args) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunPrefsCommand(args, out, err);
        return {status, out.str(), err.str()};
    }

    // Must stay declared before dir_, which is initialised from it.
    TempDir scratch_;
    const fs::path dir_ = scratch_.Path();
};

// Written by Node's crypto for "coins" = 50 under the test salts (fixtures/stored_values.json).
constexpr const char* kCoins50ByNode = "x73YZcLGyxgN2Wp9E5HerQ==";

TEST_F(PrefsCommandTest, SetIntStoresTheScrambledValueAndSavesIt) {
    ASSERT_EQ(Run({"set-int", "coins", "50"}).status, 0);
    const Result raw = Run({"raw-get", "coins"});
    EXPECT_EQ(raw.status, 0);
    EXPECT_EQ(raw.out, std::string(kCoins50ByNode) + "\n");

    // Opened again so that the read depends on what set-int saved.
    Settings::Open(dir_);
    EXPECT_EQ(Run({"get-int", "coins"}).out, "50\n");
}

TEST_F(PrefsCommandTest, ATextMadeElsewhereReadsBackThroughGetInt) {
    ASSERT_EQ(Run({"raw-set", "coins", kCoins50ByNode}).status, 0);
    Settings::Open(dir_);
    const Result read = Run({"get-int", "coins"});
    EXPECT_EQ(read.status, 0);
    EXPECT_EQ(read.out, "50\n");
}

TEST_F(PrefsCommandTest, AHandDamagedValueFailsNamingTheKeyAndStaysAsItWas) {
    // One character before the padding differs from kCoins50ByNode. The text is still base64 of
    // the same length, so it is the decryption that has to notice.
    const std::string damaged = "x73YZcLGyxgN2Wp9E5HerA==";
    ASSERT_EQ(Run({"raw-set", "coins", damaged}).status, 0);

    const Result read = Run({"get-int", "coins"});
    EXPECT_EQ(read.status, 1);
    EXPECT_NE(read.err.find("\"coins\""), std::string::npos) << read.err;
    EXPECT_EQ(read.out, "");
    EXPECT_EQ(Run({"get-string", "coins"}).status, 1);
    // Neither failed read may remove or rewrite the damaged text.
    EXPECT_EQ(Run({"raw-get", "coins"}).out, damaged + "\n");
}

// The run's keys are plain ints in the game's store: the tool writes and reads them so, where a
// scrambled text would be ignored by the game while the tool showed it.
TEST_F(PrefsCommandTest, TheRunsKeysAreWrittenPlainAsTheGameReadsThem) {
    for (const char* key : {"RePlayRuby", "ResurrectionCount"}) {
        SCOPED_TRACE(key);
        ASSERT_EQ(Run({"set-int", key, "7"}).status, 0);
        EXPECT_EQ(Settings::KindOf(key), Settings::Kind::Int);
        EXPECT_EQ(Settings::GetInt(key), 7);
        EXPECT_EQ(Run({"get-int", key}).out, "7\n");
        // Even a text that looks like a number is refused for these keys, and the int stored
        // before must survive.
        EXPECT_EQ(Run({"set-string", key, "7"}).status, 2);
        EXPECT_EQ(Settings::GetInt(key), 7);
    }
}

TEST_F(PrefsCommandTest, TextsRoundTripWithAnyCharacter) {
    ASSERT_EQ(Run({"set-string", "name", "游戏 \U0001F3C0"}).status, 0);
    EXPECT_EQ(Run({"get-string", "name"}).out, "游戏 \U0001F3C0\n");
    // The text is 3 + 3 + 1 + 4 = 11 bytes, padded to one 16-byte block; base64 makes that 24
    // characters, and the newline is the 25th.
    EXPECT_EQ(Run({"raw-get", "name"}).out.size(), 25u);
}

// Every line is shown, and a value that does not decrypt then fails the command, naming it.
TEST_F(PrefsCommandTest, DumpShowsEveryKeyDecryptedPlainOrDamaged) {
    CPlayerPrefs::SetInt("coins", 50);
    CPlayerPrefs::SetString("name", "a \"b\"");
    // Written through Settings, these two skip the scrambling: one is a plain int, the other a
    // text that cannot be decoded.
    Settings::SetInt("ResurrectionCount", 2);
    Settings::SetString("broken", "not base64");
    const Result dump = Run({"dump"});
    EXPECT_EQ(dump.status, 1);
    EXPECT_NE(dump.err.find("\"broken\""), std::string::npos) << dump.err;
    std::istringstream lines(dump.out);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);) got.push_back(line);
    ASSERT_EQ(got.size(), 4u) << dump.out;
    // The lines come in byte order of the keys, not in the order they were set: capital R sorts
    // before the small letters.
    EXPECT_EQ(got[0], "ResurrectionCount = 2 (plain int, not scrambled)");
    // rfind from position 0 makes this a prefix test, leaving the reason in the brackets free to
    // vary.
    EXPECT_EQ(got[1].rfind("broken: does not decrypt (", 0), 0u) << got[1];
    EXPECT_NE(got[1].find("stored text \"not base64\""), std::string::npos) << got[1];
    EXPECT_EQ(got[2], "coins = \"50\"");
    EXPECT_EQ(got[3], "name = \"a \\\"b\\\"\"");
}

TEST_F(PrefsCommandTest, AnAbsentKeyIsSaidSo) {
    for (const char* command : {"get-int", "get-string", "raw-get"}) {
        const Result read = Run({command, "nothing"});
        EXPECT_EQ(read.status, 1) << command;
        EXPECT_NE(read.err.find("\"nothing\""), std::string::npos) << read.err;
    }
}

TEST_F(PrefsCommandTest, UsageErrorsExitTwoAndChangeNothing) {
    // Beside wrong argument counts, the table holds a number too large for an int (the limit is
    // 2147483647), a leading space that the usual parsers would skip, and bytes that are not
    // UTF-8, once as a value and once as a key.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"nope"},
        {"dump", "extra"},
        {"get-int"},
        {"get-int", "a", "b"},
        {"set-int", "k"},
        {"set-int", "k", "abc"},
        {"set-int", "k", "99999999999"},
        {"set-int", "k", " 5"},
        {"set-string", "k", "bad\xff"},
        {"raw-set", "bad\xff", "text"},
    };
    for (const auto& args : cases) {
        const Result result = Run(args);
        EXPECT_EQ(result.status, 2) << testing::PrintToString(args);
        EXPECT_NE(result.err.find("usage: pipeball prefs"), std::string::npos);
    }
    EXPECT_TRUE(Settings::Keys().empty());
    EXPECT_FALSE(fs::exists(dir_ / "settings.json"));
}

TEST_F(PrefsCommandTest, AFailedSaveExitsOne) {
    // A store in memory has no file to be saved to, which makes the save fail; the log is quiet
    // only around that expected failure.
    Settings::OpenInMemory();
    engine::Log::SetQuiet(true);
    const Result result = Run({"set-int", "coins", "5"});
    engine::Log::SetQuiet(false);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("could not be saved"), std::string::npos);
}

}  // namespace
