#include "autoplay/pre_demo_state.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "platform/log.h"
#include "platform/settings.h"
#include "run/pipe.h"
#include "tests/attract/store_bytes.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::Settings;

// What a demo does to the progress: a best score, rubies, a key of its own, a save.
void PlayADemo() {
    Settings::SetInt("best_score", 240);
    Settings::SetInt("RePlayRuby", 4);
    Settings::DeleteKey("Curr_bg");
    Settings::Save();
    Pipe::MOVE_SPEED = 1.2f;
}

class PreDemoStateTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        Pipe::MOVE_SPEED = 0.7f;
    }
    void TearDown() override {
        Settings::OpenInMemory();
        Pipe::MOVE_SPEED = 0.5f;
        engine::Log::SetQuiet(false);
    }
    // A store on its file with saved progress and one change not saved yet.
    void OpenPlayersStore() {
        Settings::Open(dir_);
        Settings::SetInt("best_score", 30);
        Settings::SetString("Curr_bg", "Mw==");
        Settings::Save();
        Settings::SetInt("ResurrectionCount", 1);
    }
    fs::path File() const { return dir_ / "settings.json"; }

    TempDir scratch_;
    const fs::path dir_ = scratch_.Path();
};

TEST_F(PreDemoStateTest, NothingADemoDoesReachesTheFile) {
    OpenPlayersStore();
    const std::string before = StoreBytes();
    const auto kept = autoplay::PreDemoState::Keep();
    // The file holds the store as the demo found it, the unsaved change too, in case the process
    // dies during the demo.
    const std::string fileAtStart = ReadFile(File());
    EXPECT_NE(fileAtStart.find("ResurrectionCount"), std::string::npos);
    EXPECT_EQ(StoreBytes(), before);

    PlayADemo();
    EXPECT_EQ(ReadFile(File()), fileAtStart);

    kept.PutBack();
    EXPECT_EQ(StoreBytes(), before);
    EXPECT_EQ(Settings::FilePath(), File());
    EXPECT_EQ(Pipe::MOVE_SPEED, 0.7f);
    Settings::Open(dir_);
    EXPECT_EQ(StoreBytes(), before);
}

TEST_F(PreDemoStateTest, AStoreInMemoryComesBackToo) {
    Settings::OpenInMemory();
    Settings::SetInt("best_score", 30);
    const std::string before = StoreBytes();
    const auto kept = autoplay::PreDemoState::Keep();
    PlayADemo();
    kept.PutBack();
    EXPECT_EQ(StoreBytes(), before);
    EXPECT_TRUE(Settings::FilePath().empty());
    EXPECT_EQ(Pipe::MOVE_SPEED, 0.7f);
}

TEST_F(PreDemoStateTest, AFileChangedDuringTheDemoIsOverwrittenWithTheKeptStore) {
    OpenPlayersStore();
    const std::string before = StoreBytes();
    const auto kept = autoplay::PreDemoState::Keep();
    fs::remove(File());
    kept.PutBack();
    EXPECT_EQ(StoreBytes(), before);
    Settings::Open(dir_);
    EXPECT_EQ(StoreBytes(), before);
}

}  // namespace
