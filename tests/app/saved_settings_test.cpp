// A data directory saved by an earlier build of the game, whose store ran on another crypto
// library: this build must read every value in it and, saving the same values, write the same
// bytes, or every player's progress would be lost on the update.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/run_binary.h"
#include "tests/support/files.h"

namespace {

using json = nlohmann::json;

struct SavedValue {
    std::string key;
    std::string command;  // the prefs command that saves it
    std::string value;
};

// What the fixture holds, as the earlier build was told to save it.
const std::vector<SavedValue>& SavedValues() {
    static const std::vector<SavedValue> values = {
        {"coins", "set-int", "1234"},
        {"best_score", "set-int", "98765"},
        {"Curr_ball", "set-int", "-1"},
        {"numof_enter_scene_Main", "set-int", "2147483647"},
        {"name", "set-string", "游戏玩家 ball \U0001F3C0"},
        {"empty_text", "set-string", ""},
        {"long_text", "set-string", "a text longer than two blocks of sixteen bytes"},
    };
    return values;
}

std::string Fixture() {
    return ReadFile(PIPEBALL_APP_FIXTURES "/saved_settings.json");
}

TEST(SavedSettingsTest, AnEarlierBuildsSaveReadsBackValueForValue) {
    TempDir data;
    data.Write("settings.json", Fixture());
    BinaryResult dump = RunBinary({"--data-dir", data.Path().string(), "prefs", "dump"});
    ASSERT_EQ(dump.status, 0) << dump.err;
    for (const SavedValue& saved : SavedValues()) {
        const std::string line = saved.key + " = \"" + saved.value + "\"\n";
        EXPECT_NE(dump.out.find(line), std::string::npos) << line << "in\n" << dump.out;
    }
}

TEST(SavedSettingsTest, SavingTheSameValuesWritesTheSameBytes) {
    TempDir data;
    for (const SavedValue& saved : SavedValues()) {
        BinaryResult set = RunBinary(
            {"--data-dir", data.Path().string(), "prefs", saved.command, saved.key, saved.value});
        ASSERT_EQ(set.status, 0) << saved.key << ": " << set.err;
    }
    const json written = json::parse(ReadFile(data.Path() / "settings.json"));
    const json before = json::parse(Fixture());
    for (const SavedValue& saved : SavedValues()) {
        EXPECT_EQ(written["entries"][saved.key], before["entries"][saved.key]) << saved.key;
    }
    EXPECT_EQ(written["entries"].size(), before["entries"].size());
}

}  // namespace
