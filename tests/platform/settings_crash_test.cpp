// A save cut short at any of its system calls, by an error or by the process dying there, must
// leave the store file holding a whole save: every entry of the last completed one.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>

#include "platform/file_calls.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "tests/support/faulty_file_calls.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Settings;

using Snapshot = std::map<std::string, std::string>;

Snapshot Entries() {
    Snapshot entries;
    for (const std::string& key : Settings::Keys()) {
        entries[key] = Settings::KindOf(key) == Settings::Kind::String
                           ? Settings::GetString(key)
                           : std::to_string(Settings::GetInt(key));
    }
    return entries;
}

const Snapshot kOld = {{"best_score", "507"}, {"ruby", "1200"}, {"name", "旧"}};
const Snapshot kNew = {{"best_score", "612"}, {"name", "新"}, {"Curr_ball", "3"}};

void Put(const Snapshot& entries) {
    Settings::DeleteAll();
    for (const auto& [key, value] : entries) {
        if (key == "name")
            Settings::SetString(key, value);
        else
            Settings::SetInt(key, std::stoi(value));
    }
}

// A failed save cleans up after itself: no fresh file is left behind.
bool OnlyStoreFiles(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name != "settings.json" && name != "settings.last-good.json") return false;
    }
    return true;
}

class SettingsCrashTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetQuiet(true); }
    void TearDown() override {
        engine::Log::SetQuiet(false);
        Settings::OpenInMemory();
    }

    // A data directory holding `before` as its last completed save (none when empty), with the
    // store in memory already changed to kNew.
    void Prepare(const fs::path& dir, const Snapshot& before) {
        Settings::Open(dir);
        if (!before.empty()) {
            Put(before);
            ASSERT_TRUE(Settings::Save());
        }
        Put(kNew);
    }

    int CallsOfOneSave(const Snapshot& before) {
        TempDir dir;
        Prepare(dir, before);
        Fault counter;
        engine::ScopedFileCalls counting(FaultyCalls(counter));
        EXPECT_TRUE(Settings::Save());
        return counter.calls;
    }
};

TEST_F(SettingsCrashTest, ASaveCutShortAtAnyCallLeavesTheLastCompletedSave) {
    struct Case {
        const char* name;
        Snapshot before;
    };
    const Case cases[] = {{"first save", {}}, {"save over an earlier one", kOld}};
    for (const Case& scenario : cases) {
        const int calls = CallsOfOneSave(scenario.before);
        ASSERT_GT(calls, 8) << scenario.name;
        for (bool dies : {false, true}) {
            for (int step = 0; step < calls; ++step) {
                SCOPED_TRACE(std::string(scenario.name) + (dies ? ", killed" : ", failed") +
                             " at call " + std::to_string(step));
                TempDir dir;
                Prepare(dir, scenario.before);
                Fault fault{step, dies};
                bool saved = false;
                {
                    engine::ScopedFileCalls faulty(FaultyCalls(fault));
                    saved = Settings::Save();
                }
                if (!dies && !saved) {
                    // The entries wait in memory for the next try.
                    EXPECT_EQ(Entries(), kNew);
                    EXPECT_TRUE(OnlyStoreFiles(dir));
                }

                // Not the last good copy: the store file itself holds a whole save.
                const fs::path file = dir.Path() / "settings.json";
                if (saved || !scenario.before.empty()) {
                    EXPECT_TRUE(fs::exists(file));
                }
                Settings::Open(dir);
                const Snapshot found = Entries();
                if (saved) {
                    EXPECT_EQ(found, kNew);
                } else {
                    EXPECT_TRUE(found == kNew || found == scenario.before);
                }
                EXPECT_TRUE(Settings::Problems().empty());
                if (found == kNew && !scenario.before.empty()) {
                    // The save that was replaced is the last good copy.
                    fs::remove(dir.Path() / "settings.json");
                    Settings::Open(dir);
                    EXPECT_EQ(Entries(), scenario.before);
                }
            }
        }
    }
}

}  // namespace
