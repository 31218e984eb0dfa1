/*
 * Runs the game binary headless on a timed script that starts a run, opens the pause dialog and
 * answers it, then judges the game by the JSON dumps it printed. Both tests share one helper and
 * differ only in the button that answers the dialog. They read the dumps by position: 0 and 1 are
 * taken while paused, 2 and 3 after the answer.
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
    // The answer is clicked at 5.1, just after the second paused dump.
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
    // Dump 1 holds the paused score, so a continued run that started again from a lower score
    // would fail here.
    EXPECT_GE(dumps[3]["score"], dumps[1]["score"]);
}

TEST(DialogsEndToEndTest, MenuOnThePauseDialogGoesHome) {
    auto dumps = Play("YesButton");
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[2]["state"], 0);
    EXPECT_EQ(dumps[2]["panels"], nlohmann::json({"HomePanel"}));
}

}  // namespace
