/*
 * Exercises the settings store against real files in a scratch directory: saving, reopening, and
 * recovering from damaged, oversized or missing files. The store is global state, so the fixture
 * opens it on its own directory before a test and switches it to memory afterwards. The recovery
 * tests save twice so that the last good copy holds the first save, spoil or remove the store
 * file, and call Open again as a new start would. They then check the values, the files left in
 * the directory and the errors logged.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_calls.h"
#include "platform/log.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Settings;

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        // Added before Open so that whatever opening reports is caught too. A quiet log still
        // feeds its sinks; every level other than Error ends up in infos_.
        sink_ = engine::Log::AddSink([this](engine::Log::Level level, std::string_view text) {
            (level == engine::Log::Level::Error ? errors_ : infos_).emplace_back(text);
        });
        Settings::Open(dir_);
    }

    void TearDown() override {
        // The sink captures this, so it must be gone before the fixture is. Switching to memory
        // then takes the store off dir_ before scratch_ is destroyed.
        engine::Log::RemoveSink(sink_);
        engine::Log::SetQuiet(false);
        Settings::OpenInMemory();
    }

    fs::path File() const { return dir_ / "settings.json"; }
    fs::path LastGood() const { return dir_ / "settings.last-good.json"; }

    // Finds the set-aside copies of either file by the mark in their names. The directory has to
    // exist, or the iterator throws.
    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // Declared before dir_, which is initialised from it: members are built in order of
    // declaration.
    TempDir scratch_;
    const fs::path dir_ = scratch_.Path();
    int sink_ = 0;
    std::vector<std::string> errors_;
    std::vector<std::string> infos_;
};

TEST_F(SettingsTest, EveryTypeSurvivesSaveAndReopen) {
    Settings::SetInt("count", -7);
    Settings::SetInt("max", std::numeric_limits<int>::max());
    Settings::SetFloat("speed", 0.1f);
    Settings::SetString("name", "游戏 \U0001F3C0");
    Settings::SetString("empty", "");
    ASSERT_TRUE(Settings::Save());

    Settings::Open(dir_);
    EXPECT_EQ(Settings::GetInt("count"), -7);
    EXPECT_EQ(Settings::GetInt("max"), std::numeric_limits<int>::max());
    // Compared exactly, as the file must bring back the same float and not merely a near one.
    EXPECT_EQ(Settings::GetFloat("speed"), 0.1f);
    EXPECT_EQ(Settings::GetString("name"), "游戏 \U0001F3C0");
    EXPECT_TRUE(Settings::HasKey("empty"));
    // Keys come back sorted, not in the order they were set.
    EXPECT_EQ(Settings::Keys(),
              (std::vector<std::string>{"count", "empty", "max", "name", "speed"}));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(SettingsTest, SpecialFloatsAndNonUtf8TextsSurviveTheFile) {
    // The length is given because the NUL in second place would otherwise end the text. Both 0xff
    // and the encoded surrogate ED A0 80 are invalid in UTF-8, so a plain JSON string cannot carry
    // these bytes.
    const std::string bytes("\xff\x00\xed\xa0\x80z", 6);
    // JSON numbers have neither NaN nor infinity, so a plain number in the file could not bring
    // these back.
    Settings::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Settings::SetFloat("inf", -std::numeric_limits<float>::infinity());
    Settings::SetString("bytes", bytes);
    ASSERT_TRUE(Settings::Save());

    Settings::Open(dir_);
    EXPECT_TRUE(std::isnan(Settings::GetFloat("nan")));
    EXPECT_EQ(Settings::GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Settings::GetString("bytes"), bytes);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(SettingsTest, ReadingAnEntryAsAnotherTypeGivesTheDefault) {
    Settings::SetInt("i", 5);
    Settings::SetFloat("f", 2.5f);
    Settings::SetString("s", "12");

    // Nothing is converted, neither the int 5 to a float nor the text "12" to an int. The defaults
    // differ from the stored values, so a conversion would show.
    EXPECT_EQ(Settings::GetString("i", "d"), "d");
    EXPECT_EQ(Settings::GetFloat("i", 9.0f), 9.0f);
    EXPECT_EQ(Settings::GetInt("f", 3), 3);
    EXPECT_EQ(Settings::GetInt("s", 4), 4);
    EXPECT_EQ(Settings::FindString("i"), nullptr);
    EXPECT_EQ(Settings::KindOf("i"), Settings::Kind::Int);
    EXPECT_EQ(Settings::KindOf("f"), Settings::Kind::Float);
    EXPECT_EQ(Settings::KindOf("s"), Settings::Kind::String);
    EXPECT_EQ(Settings::KindOf("absent"), std::nullopt);

    // Setting a key replaces its kind along with its value, so the int is gone afterwards.
    Settings::SetString("i", "now a text");
    EXPECT_EQ(Settings::GetInt("i", -1), -1);
    EXPECT_EQ(Settings::GetString("i"), "now a text");
}

TEST_F(SettingsTest, DeleteKeyAndDeleteAll) {
    Settings::SetInt("a", 1);
    Settings::SetInt("b", 2);
    Settings::DeleteKey("a");
    Settings::DeleteKey("never there");
    EXPECT_FALSE(Settings::HasKey("a"));
    EXPECT_EQ(Settings::GetInt("a", 42), 42);
    EXPECT_TRUE(Settings::HasKey("b"));
    Settings::DeleteAll();
    EXPECT_TRUE(Settings::Keys().empty());
}

TEST_F(SettingsTest, AKeyThatIsNotUtf8IsRefused) {
    // Keys are held to UTF-8 although text values are not. The throw must come before anything is
    // stored, so the key list stays empty.
    EXPECT_THROW(Settings::SetInt("bad\xff", 1), std::invalid_argument);
    EXPECT_TRUE(Settings::Keys().empty());
}

TEST_F(SettingsTest, SaveReplacesTheFileAndKeepsThePreviousOneAsLastGood) {
    Settings::SetInt("v", 1);
    ASSERT_TRUE(Settings::Save());
    const std::string first = ReadFile(File());
    Settings::SetInt("v", 2);
    ASSERT_TRUE(Settings::Save());

    EXPECT_EQ(ReadFile(LastGood()), first);
    EXPECT_NE(ReadFile(File()), first);
    // Just the store file and the last good copy: no temporary file outlives a completed save.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

// A quit that changed nothing finds its save in the file already and touches nothing, so the
// last good copy keeps the save before it; a change, or a file gone from under the game, is
// written as ever.
TEST_F(SettingsTest, ASaveTheFileAlreadyHoldsWritesNothing) {
    int calls = 0;
    engine::FileCalls counting = engine::FileCalls::System();
    // The init capture copies the system's open before the assignment replaces it. A lambda that
    // looked up counting.open when called would find itself and recurse without end.
    counting.open = [&calls, open = counting.open](const char* path, int flags, mode_t mode) {
        ++calls;
        return open(path, flags, mode);
    };
    auto callsOfSave = [&] {
        calls = 0;
        // In place for this one Save only, so a count of 0 means that the save itself opened
        // nothing through these calls.
        engine::ScopedFileCalls scoped(counting);
        EXPECT_TRUE(Settings::Save());
        return calls;
    };
    Settings::SetInt("v", 1);
    EXPECT_GT(callsOfSave(), 0) << "the first save";
    const std::string first = ReadFile(File());
    Settings::SetInt("v", 2);
    EXPECT_GT(callsOfSave(), 0) << "a changed entry";
    const std::string second = ReadFile(File());
    EXPECT_EQ(callsOfSave(), 0) << "the file holds this save";

    Settings::Open(dir_);
    EXPECT_EQ(callsOfSave(), 0) << "reopened, nothing changed";
    // Two saves without changes have run since the second one. Had either replaced the file, the
    // last good copy would now equal second instead of first.
    EXPECT_EQ(ReadFile(LastGood()), first);
    fs::remove(File());
    // Unchanged entries alone do not let a save be skipped: the file has to be there as well.
    EXPECT_GT(callsOfSave(), 0) << "the file was removed";
    EXPECT_EQ(ReadFile(File()), second);
    EXPECT_EQ(Settings::GetInt("v"), 2);
}

TEST_F(SettingsTest, ADamagedFileIsKeptAsideReportedAndTheLastGoodCopyLoaded) {
    Settings::SetInt("v", 1);
    ASSERT_TRUE(Settings::Save());
    Settings::SetInt("v", 2);
    ASSERT_TRUE(Settings::Save());
    const std::string garbage = "{\"format\": \"pipeball settings\", \"ver";
    WriteFile(File(), garbage);

    Settings::Open(dir_);

    // 1 and not 2, because the last good copy is one save behind the file that was spoiled.
    EXPECT_EQ(Settings::GetInt("v"), 1);
    const auto damaged = DamagedCopies();
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(ReadFile(damaged[0]), garbage);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(damaged[0].string()), std::string::npos) << errors_[0];
    // The damaged file was moved aside, not copied, and Open writes no replacement for it.
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(SettingsTest, FilesWithTheWrongShapeCountAsDamaged) {
    // Apart from the empty text these are all valid JSON, wrong only in shape: no entries, a
    // foreign format, an unknown version or a value of the wrong type. There is no last good copy
    // to load, so the store ends up empty.
    const std::vector<std::string> cases = {
        "",
        "[]",
        R"({"format": "pipeball settings", "version": 1})",
        R"({"format": "something else", "version": 1, "entries": {}})",
        R"({"format": "pipeball settings", "version": 2, "entries": {}})",
        R"({"format": 7, "version": 1, "entries": {}})",
        R"({"format": "pipeball settings", "version": "1", "entries": {}})",
        R"({"format": "pipeball settings", "version": 1, "entries": []})",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        fs::create_directories(dir_);
        errors_.clear();
        WriteFile(File(), text);
        Settings::Open(dir_);
        EXPECT_TRUE(Settings::Keys().empty());
        EXPECT_EQ(DamagedCopies().size(), 1u);
        EXPECT_EQ(errors_.size(), 1u);
        // Takes the set-aside copy away too; otherwise the next case would count two.
        fs::remove_all(dir_);
    }
}

// One entry this build cannot read spoils only itself: the others load, it reads as the
// default, is reported by key and goes back into the file unchanged on the next save.
TEST_F(SettingsTest, ADamagedEntryIsReportedByKeyAndKeptWhileTheOthersLoad) {
    // 4294967296 is 2^32, which would turn into 0 if cut to 32 bits, and -2147483649 is one below
    // the smallest int. A float given as a plain JSON number is refused as well. An entry has to
    // name exactly one known type, so two types are as wrong as none.
    const std::vector<std::string> badEntries = {
        R"(5)",
        R"({"int": "5"})",
        R"({"int": 4294967296})",
        R"({"int": -2147483649})",
        R"({"int": 1.5})",
        R"({"float": "x"})",
        R"({"float": 2.5})",
        R"({"bytes": "abc"})",
        R"({"bytes": "zz"})",
        R"({"string": 5})",
        R"({"long": 5})",
        R"({"int": 1, "string": ""})",
        R"({})",
    };
    for (const std::string& bad : badEntries) {
        SCOPED_TRACE(bad);
        fs::create_directories(dir_);
        errors_.clear();
        WriteFile(File(), R"({"format": "pipeball settings", "version": 1, "entries": {)"
                          R"("best": {"int": 507}, "bad": )" +
                              bad + R"(, "name": {"string": "ok"}}})");
        Settings::Open(dir_);

        EXPECT_EQ(Settings::GetInt("best"), 507);
        EXPECT_EQ(Settings::GetString("name"), "ok");
        EXPECT_FALSE(Settings::HasKey("bad"));
        // With no last good copy in the directory, the caller's default is all that is left for
        // the key.
        EXPECT_EQ(Settings::GetInt("bad", 9), 9);
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find("entry \"bad\""), std::string::npos) << errors_[0];
        EXPECT_EQ(Settings::Problems(), errors_);
        EXPECT_TRUE(DamagedCopies().empty());

        Settings::SetInt("best", 600);
        ASSERT_TRUE(Settings::Save());
        const auto saved = nlohmann::json::parse(ReadFile(File()));
        // Compared as parsed JSON: the content of the damaged entry has to survive the save, its
        // spacing need not.
        EXPECT_EQ(saved["entries"]["bad"], nlohmann::json::parse(bad));
        EXPECT_EQ(saved["entries"]["best"]["int"], 600);
        fs::remove_all(dir_);
    }
}

// Nesting no entry has is a damaged entry too, whatever its depth: the others load, nothing walks
// down it far enough to overflow the stack, and the save keeps the file small.
TEST_F(SettingsTest, AnEntryNestedThousandsDeepIsDamagedAndTheFileStaysSmall) {
    for (int depth : {5000, 10000, 50000}) {
        SCOPED_TRACE(depth);
        fs::create_directories(dir_);
        errors_.clear();
        // Even at depth 50000 the two nested values come to about 200000 bytes, well under the 1
        // MiB limit, so it is the nesting that gets them refused and not the size of the file.
        const std::string nested = std::string(depth, '[') + std::string(depth, ']');
        WriteFile(File(), R"({"format": "pipeball settings", "version": 1, "entries": {)"
                          R"("best": {"int": 507}, "deep": {"int": )" +
                              nested + R"(}, "list": )" + nested + "}}");
        Settings::Open(dir_);

        EXPECT_EQ(Settings::GetInt("best"), 507);
        EXPECT_FALSE(Settings::HasKey("deep"));
        ASSERT_EQ(errors_.size(), 2u);
        EXPECT_NE(errors_[0].find("entry \"deep\""), std::string::npos) << errors_[0];
        EXPECT_NE(errors_[1].find("entry \"list\""), std::string::npos) << errors_[1];
        ASSERT_TRUE(Settings::Save());
        // At depth 5000 a single nested value already takes 10000 bytes, so neither can have been
        // written back as it was, unlike the shallow damaged entries, which a save keeps.
        EXPECT_LT(fs::file_size(File()), 1000u);
        Settings::Open(dir_);
        EXPECT_EQ(Settings::GetInt("best"), 507);
        fs::remove_all(dir_);
    }
}

// Far more than any save holds is no save: it is kept aside, reported, and the last good copy
// loaded, instead of every start reading it whole.
TEST_F(SettingsTest, AFileLargerThanAnySaveIsKeptAsideAndTheLastGoodCopyLoaded) {
    Settings::SetInt("v", 1);
    ASSERT_TRUE(Settings::Save());
    Settings::SetInt("v", 2);
    ASSERT_TRUE(Settings::Save());
    // Well formed throughout, with v at 3, so size is the only ground for refusing it: reading 3
    // below would mean that the file had been loaded after all. The loop stops at the first length
    // above 1048576 bytes.
    std::string huge =
        R"({"format": "pipeball settings", "version": 1, "entries": {"v": {"int": 3})";
    for (int key = 0; huge.size() <= (1 << 20); ++key) {
        huge += ", \"k" + std::to_string(key) + R"(": {"int": 0})";
    }
    WriteFile(File(), huge + "}}");
    errors_.clear();

    Settings::Open(dir_);

    EXPECT_EQ(Settings::GetInt("v"), 1);
    ASSERT_EQ(DamagedCopies().size(), 1u);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("is larger than 1 MiB"), std::string::npos) << errors_[0];
}

// ... and so a save that would be larger is not written: the next start would not read it.
TEST_F(SettingsTest, ASaveLargerThanAnyTheGameReadsIsNotWritten) {
    Settings::SetInt("v", 1);
    ASSERT_TRUE(Settings::Save());
    const std::string saved = ReadFile(File());
    // The value alone fills the 1 MiB, so the JSON around it takes the save over the limit.
    Settings::SetString("long", std::string(1 << 20, 'x'));
    errors_.clear();

    EXPECT_FALSE(Settings::Save());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("larger than any save"), std::string::npos) << errors_[0];
    EXPECT_EQ(ReadFile(File()), saved);
    // A refused save drops nothing from memory: the long text can still be read.
    EXPECT_EQ(Settings::GetString("long").size(), 1u << 20);
}

TEST_F(SettingsTest, SettingOrDeletingADamagedEntryMendsIt) {
    WriteFile(File(), R"({"format": "pipeball settings", "version": 1, "entries": {)"
                      R"("a": {"int": "x"}, "b": {"int": "y"}}})");
    Settings::Open(dir_);
    // Both keys read as absent, yet their damaged content is held for the next save. Setting a key
    // replaces that content and deleting drops it; if either left it behind, the second Open would
    // report it again.
    Settings::SetInt("a", 3);
    Settings::DeleteKey("b");
    ASSERT_TRUE(Settings::Save());

    errors_.clear();
    Settings::Open(dir_);
    EXPECT_EQ(Settings::GetInt("a"), 3);
    EXPECT_EQ(Settings::Keys(), std::vector<std::string>{"a"});
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(ReadFile(File()).find("\"b\""), std::string::npos);
}

TEST_F(SettingsTest, BothCopiesDamagedStartsEmptyAndKeepsBoth) {
    WriteFile(File(), "garbage");
    WriteFile(LastGood(), "more garbage");
    Settings::Open(dir_);
    EXPECT_TRUE(Settings::Keys().empty());
    // The fallback is checked like the store file itself, so each of the two is set aside and
    // reported on its own.
    EXPECT_EQ(DamagedCopies().size(), 2u);
    EXPECT_EQ(errors_.size(), 2u);

    Settings::SetInt("fresh", 1);
    ASSERT_TRUE(Settings::Save());
    Settings::Open(dir_);
    EXPECT_EQ(Settings::GetInt("fresh"), 1);
}

TEST_F(SettingsTest, ASaveCutShortBeforeItsRenameFallsBackToTheLastGoodCopy) {
    Settings::SetInt("v", 1);
    ASSERT_TRUE(Settings::Save());
    Settings::SetInt("v", 2);
    ASSERT_TRUE(Settings::Save());
    // What an older build could leave when killed between its two renames: no store file, the
    // last good copy and a half-written fresh file.
    fs::remove(File());
    WriteFile(dir_ / "settings.json.tmp", "{\"half");
    WriteFile(dir_ / "settings.json.tmp-abc", "{\"half");

    Settings::Open(dir_);
    EXPECT_EQ(Settings::GetInt("v"), 1);
    // A missing store file is not damage, so falling back to the last good copy raises no error.
    // Open also removes the leftovers under both forms of the temporary name.
    EXPECT_TRUE(errors_.empty());
    EXPECT_FALSE(fs::exists(dir_ / "settings.json.tmp"));
    EXPECT_FALSE(fs::exists(dir_ / "settings.json.tmp-abc"));
}

TEST_F(SettingsTest, AFailedSaveIsReportedAndKeepsTheEntries) {
    // A regular file in the middle of the path makes the directory impossible to create, even for
    // root, whom permission bits would not stop.
    WriteFile(dir_ / "not-a-directory", "");
    Settings::Open(dir_ / "not-a-directory" / "data");
    // Drops whatever opening reported, so that the count below belongs to the save alone.
    errors_.clear();
    Settings::SetInt("v", 3);

    EXPECT_FALSE(Settings::Save());
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_EQ(Settings::GetInt("v"), 3);
    EXPECT_TRUE(Settings::EverySaveFailed());
}

TEST_F(SettingsTest, AStoreInMemoryWritesNothing) {
    // Leaves the directory that SetUp opened, so the save has nowhere to go: it returns false and
    // no file appears.
    Settings::OpenInMemory();
    Settings::SetInt("v", 1);
    EXPECT_FALSE(Settings::Save());
    EXPECT_TRUE(Settings::FilePath().empty());
    EXPECT_FALSE(fs::exists(File()));
}

}  // namespace

// A damaged entry, malformed or set aside by a reader that cannot use it, reads as the last good
// copy's value for the key while it stays in the file as it was; and since a file holding it is
// not good, the last good copy keeps that value across launches until a new value is set.
TEST_F(SettingsTest, ADamagedEntryReadsAsTheLastGoodCopysValueWhichSavesKeep) {
    struct Case {
        const char* name;
        bool malformed;  // else set aside as unreadable
    };
    for (const Case c : {Case{"malformed", true}, Case{"unreadable", false}}) {
        SCOPED_TRACE(c.name);
        fs::create_directories(dir_);
        Settings::Open(dir_);
        Settings::SetString("coins", "good");
        Settings::SetInt("best", 1);
        ASSERT_TRUE(Settings::Save());
        Settings::SetInt("best", 2);
        ASSERT_TRUE(Settings::Save());  // the first save is now the last good copy
        // The first is wrong in its type, which the store sees by itself. The second is a sound
        // text that only its reader can reject, so it loads as "bad" until the reader sets it
        // aside.
        const std::string damaged = c.malformed ? R"({"string": 5})" : R"({"string":"bad"})";
        WriteFile(File(), R"({"format": "pipeball settings", "version": 1, "entries": {)"
                          R"("coins": )" +
                              damaged + R"(, "best": {"int": 2}}})");
        // One launch would not be enough: if the save in the first pass replaced the last good
        // copy with the file holding the damaged entry, only the second pass would find "good"
        // missing.
        for (int launch = 0; launch < 2; ++launch) {
            Settings::Open(dir_);
            if (!c.malformed) {
                ASSERT_EQ(Settings::GetString("coins"), "bad");
                // The reader's verdict does not reach the file, so the entry loads as "bad" again
                // after the next Open and has to be set aside once more.
                EXPECT_TRUE(Settings::SetAsideUnreadable("coins"));
            }
            EXPECT_EQ(Settings::GetString("coins"), "good") << "launch " << launch;
            // 3 and then 4, both different from what the file holds, so that the save really
            // writes; an unchanged store would leave the file alone and prove nothing.
            Settings::SetInt("best", 3 + launch);
            ASSERT_TRUE(Settings::Save());
            EXPECT_EQ(nlohmann::json::parse(ReadFile(File()))["entries"]["coins"],
                      nlohmann::json::parse(damaged));
        }
        // What is read by now is the last good copy's value, so this call sets that one aside too.
        // False says that nothing is left to fall back on, and the key then counts as absent.
        EXPECT_FALSE(Settings::SetAsideUnreadable("coins"))
            << "the good value failed its reader too";
        EXPECT_FALSE(Settings::HasKey("coins"));
        // A new value takes the place of the damaged entry and of what was set aside, so it is
        // still there after the save and the reopening.
        Settings::SetString("coins", "mended");
        ASSERT_TRUE(Settings::Save());
        Settings::Open(dir_);
        EXPECT_EQ(Settings::GetString("coins"), "mended");
        fs::remove_all(dir_);
    }
}
