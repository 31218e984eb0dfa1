/*
 * Runs the headless binary on timed scripts and checks the state, score, bricks and stack of
 * panels in the JSON dumps it prints. Two tests share Play, which pauses a run and clicks one
 * button of the pause dialog, while the Escape test builds a script for each of its cases. Each
 * run has a temporary data directory of its own and seed 1, so nothing one run saves reaches the
 * next.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/run_binary.h"
#include "tests/support/dumps.h"

namespace {

constexpr const char* kStartAndPause =
    "at 1 click Canvas/HomePanel/PlayButton\n"
    "at 3 click Canvas/PlayPanel/PauseButton\n"
    "at 3.5 dump\n"
    "at 5 dump\n";

// The real binary, headless, paused from the HUD; the dumps of its script, in order.
std::vector<nlohmann::json> Play(const std::string& answer) {
    TempDir data;
    auto file = data.Write("script.txt", std::string(kStartAndPause) + "at 5.1 click " +
                                             "Canvas/Dialogs/PauseDialog/Card/" + answer +
                                             "\nat 5.5 dump\nat 7 dump\n");
    BinaryResult result = RunBinary({"--headless", "--script", file.string(), "--seed", "1",
                                     "--data-dir", data.Path().string()});
    EXPECT_EQ(result.status, 0) << result.err;
    return Dumps(result.out);
}

TEST(DialogsEndToEndTest, ThePauseDialogIsTheTopPanelOfAFrozenRunAndContinuePlaysOn) {
    auto dumps = Play("NoButton");
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[0]["state"], 2);
    EXPECT_EQ(dumps[0]["panels"].back(), "PauseDialog");
    EXPECT_EQ(dumps[1]["score"], dumps[0]["score"]);
    EXPECT_EQ(dumps[1]["bricks"], dumps[0]["bricks"]) << "nothing spawns while paused";
    EXPECT_EQ(dumps[2]["state"], 1);
    EXPECT_EQ(dumps[2]["panels"], nlohmann::json({"PlayPanel"}));
    // Not less is all that can be asked here: the run may or may not score between the answer at
    // 5.1 and the dump at 7, but it must not start again from nothing.
    EXPECT_GE(dumps[3]["score"], dumps[1]["score"]);
}

TEST(DialogsEndToEndTest, MenuOnThePauseDialogGoesHome) {
    auto dumps = Play("YesButton");
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[2]["state"], 0);
    EXPECT_EQ(dumps[2]["panels"], nlohmann::json({"HomePanel"}));
}

// Escape, pressed in the real binary, steps back from the screen on top.
TEST(DialogsEndToEndTest, EscapeStepsBackFromTheTopScreen) {
    struct Case {
        const char* name;
        std::string steps;  // how the player got there, before Escape at 2
        // Bottom first, so the last name is the screen on top once Escape has acted.
        nlohmann::json panels;
    };
    const std::vector<Case> cases = {
        {"home", "", {"HomePanel", "QuitGameDialog"}},
        {"shop", "at 1 click Canvas/HomePanel/ShopButton\n", {"HomePanel"}},
        {"policy over settings",
         "at 1 click Canvas/HomePanel/SettingButton\n"
         "at 1.5 click Canvas/SettingsPanel/Card/PrivacyPolicyButton\n",
         {"HomePanel", "SettingsPanel"}},
        {"run", "at 1 click Canvas/HomePanel/PlayButton\n", {"PlayPanel", "PauseDialog"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data;
        // A case's own steps must all come before 2. The dump waits 0.6 seconds after the key goes
        // down, so it sees the panels after the step back.
        auto file = data.Write("script.txt", c.steps +
                                                 "at 2 key escape down\nat 2.02 key escape up\n"
                                                 "at 2.6 dump\n");
        BinaryResult result = RunBinary({"--headless", "--script", file.string(), "--seed", "1",
                                         "--data-dir", data.Path().string()});
        ASSERT_EQ(result.status, 0) << result.err;
        auto dumps = Dumps(result.out);
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_EQ(dumps[0]["panels"], c.panels);
    }
}

}  // namespace
