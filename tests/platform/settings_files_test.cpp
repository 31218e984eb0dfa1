// What the store does with what it finds on disk: links and directories in its place, the
// permissions of what it creates, and a reader that leaves everything as it is.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/settings.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Settings;

// Sorted, because directory iteration has no fixed order and two listings are compared for
// equality.
std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Uses lstat so that a link would report itself and not its target. The mask drops the file type
// and keeps the permission, set-id and sticky bits.
mode_t Permissions(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// The data directory is only a path below the scratch directory; the store has to create it, which
// is what lets the tests check its permissions. Errors are gathered through a log sink that
// captures the fixture, so the sink is removed before the fixture goes.
class SettingsFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        sink_ = engine::Log::AddSink([this](engine::Log::Level level, std::string_view text) {
            if (level == engine::Log::Level::Error) errors_.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        engine::Log::SetQuiet(false);
        Settings::OpenInMemory();
    }

    // Reopens the store each time. Two calls with different values leave the second in the store
    // file and the first in the last good copy. A failed assertion here ends only this helper, not
    // the calling test.
    void SaveOne(int value) {
        Settings::Open(dir_);
        Settings::SetInt("best_score", value);
        ASSERT_TRUE(Settings::Save());
    }

    TempDir scratch_;
    const fs::path dir_ = scratch_.Path() / "data";
    const fs::path outside_ = scratch_.Path() / "outside.txt";
    int sink_ = 0;
    std::vector<std::string> errors_;
};

// A link planted at any name a save writes is replaced or ignored, never written through.
TEST_F(SettingsFilesTest, APlantedLinkIsNeverWrittenThrough) {
    for (const char* name :
         {"settings.json.tmp", "settings.json.tmp-0", "settings.last-good.json", "settings.json"}) {
        SCOPED_TRACE(name);
        SaveOne(100);
        SaveOne(200);
        WriteFile(outside_, "precious");
        // Creating a link fails if the name is taken, so an existing file has to go first. For the
        // temporary names there is nothing to remove, which is no error.
        fs::remove(dir_ / name);
        fs::create_symlink(outside_, dir_ / name);

        Settings::Open(dir_);
        Settings::SetInt("best_score", 300);
        EXPECT_TRUE(Settings::Save());
        // A second save with a changed value makes both the store file and the last good copy be
        // written anew after the link was planted. An unchanged value would write nothing.
        Settings::SetInt("best_score", 400);
        EXPECT_TRUE(Settings::Save());

        EXPECT_EQ(ReadFile(outside_), "precious");
        EXPECT_FALSE(fs::is_symlink(dir_ / "settings.json"));
        EXPECT_FALSE(fs::is_symlink(dir_ / "settings.last-good.json"));
        Settings::Open(dir_);
        EXPECT_EQ(Settings::GetInt("best_score"), 400);
        fs::remove_all(dir_);
    }
}

TEST_F(SettingsFilesTest, ALinkOrADirectoryInPlaceOfTheStoreIsNamedAndKeptAside) {
    struct Case {
        const char* what;
        void (*plant)(const fs::path& file, const fs::path& outside);
    };
    const Case cases[] = {
        {"is a symbolic link",
         [](const fs::path& file, const fs::path& outside) { fs::create_symlink(outside, file); }},
        {"is a directory",
         [](const fs::path& file, const fs::path&) { fs::create_directory(file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveOne(100);
        SaveOne(200);
        fs::remove(dir_ / "settings.json");
        // The link's target is a valid store without entries. If the link were followed, the score
        // would read as 0 and not as the 100 of the last good copy.
        WriteFile(outside_, R"({"format": "pipeball settings", "version": 1, "entries": {}})");
        c.plant(dir_ / "settings.json", outside_);
        errors_.clear();

        Settings::Open(dir_);
        EXPECT_EQ(Settings::GetInt("best_score"), 100);  // the last good copy
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find(c.what), std::string::npos) << errors_[0];
        EXPECT_NE(errors_[0].find("kept it as"), std::string::npos) << errors_[0];
        ASSERT_TRUE(Settings::Save());
        // symlink_status does not follow links, so a link to a regular file would not pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / "settings.json")));
        fs::remove_all(dir_);
    }
}

TEST_F(SettingsFilesTest, TheDataDirectoryAndItsFilesAreTheOwnersOnlyWhateverTheUmask) {
    // Creation modes alone are not enough: under 0277 a file made with 0600 ends up as 0400, and
    // under 0777 with no permissions at all. The exact modes must hold regardless.
    for (mode_t mask : {0000, 0022, 0277, 0777}) {
        SCOPED_TRACE(mask);
        // The umask belongs to the whole process, so it is put back before the checks and the
        // cleanup. Saving twice makes the last good copy exist too.
        const mode_t saved = ::umask(mask);
        SaveOne(1);
        SaveOne(2);
        ::umask(saved);
        EXPECT_EQ(Permissions(dir_), 0700u);
        EXPECT_EQ(Permissions(dir_ / "settings.json"), 0600u);
        EXPECT_EQ(Permissions(dir_ / "settings.last-good.json"), 0600u);
        fs::remove_all(dir_);
    }
}

TEST_F(SettingsFilesTest, AReaderReportsDamageAndLeavesTheDirectoryAsItIs) {
    SaveOne(100);
    SaveOne(200);
    WriteFile(dir_ / "settings.json", "garbage");
    const auto before = Listing(dir_);
    errors_.clear();

    // Reading falls back to the last good copy as a normal open does, but the damaged file is
    // neither renamed nor replaced, and Save refuses. The directory listing and the file's content
    // prove it.
    Settings::OpenForReading(dir_);
    EXPECT_EQ(Settings::GetInt("best_score"), 100);
    ASSERT_EQ(Settings::Problems().size(), 1u);
    EXPECT_NE(Settings::Problems()[0].find("settings.json\" is damaged"), std::string::npos)
        << Settings::Problems()[0];
    EXPECT_NE(Settings::Problems()[0].find("left as it is"), std::string::npos);
    EXPECT_FALSE(Settings::Save());
    EXPECT_EQ(Listing(dir_), before);
    EXPECT_EQ(ReadFile(dir_ / "settings.json"), "garbage");

    // A missing directory counts as an empty store, not as a problem, and is not created by
    // reading.
    Settings::OpenForReading(scratch_.Path() / "never-made");
    EXPECT_TRUE(Settings::Keys().empty());
    EXPECT_TRUE(Settings::Problems().empty());
    EXPECT_FALSE(fs::exists(scratch_.Path() / "never-made"));
}

}  // namespace
