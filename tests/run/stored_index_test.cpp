#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/mesh_renderer.h"
#include "platform/settings.h"
#include "progress/c_player_prefs.h"
#include "tests/run/run_fixture.h"

namespace {

struct StoredCase {
    const char* key;
    int value;
};

// The scene has three skins and three backgrounds; an index outside them, however it got into
// the store, must leave a playable game.
class StoredIndexTest : public RunTest, public ::testing::WithParamInterface<StoredCase> {
  protected:
    int ErrorsNaming(const std::string& key) const {
        return static_cast<int>(std::ranges::count_if(
            errors, [&](const std::string& line) { return line.find(key) != std::string::npos; }));
    }
};

TEST_P(StoredIndexTest, AnIndexOutOfRangeShowsItemZeroSaysSoOnceAndStaysStored) {
    const StoredCase c = GetParam();
    CPlayerPrefs::SetInt(c.key, c.value);
    const std::string storedText = engine::Settings::GetString(c.key);
    LoadScene();

    // The tube is there with the first background, the ball wears the first skin.
    ASSERT_EQ(Game().pipeRegion->Children().size(), 6u);
    for (engine::SceneObject* segment : Game().pipeRegion->Children()) {
        auto* renderer = segment->GetTransform()
                             .Find("ChildPipe")
                             ->Object()
                             .GetComponent<engine::MeshRenderer>();
        EXPECT_EQ(renderer->SharedMaterial(), Game().PipeMaterials[0]);
    }
    EXPECT_EQ(Ball().GetComponent<engine::MeshRenderer>()->SharedMaterial(), Ball().materials[0]);

    // A run plays, crashes into the game-over screen, and does so again after a replay.
    for (int run = 0; run < 2; ++run) {
        if (run == 0) {
            StartRun();
        } else {
            Game().RePlayGame();
            this->run.RunFor(6.0);  // past the replay's invulnerability
        }
        ASSERT_TRUE(CrashNow()) << "run " << run;
        EXPECT_EQ(Game().State(), GameManager::GameState::PAUSED);
    }
    for (const std::string& line : errors) {
        EXPECT_EQ(std::ranges::count(errors, line), 1) << "said more than once: " << line;
    }
    if (std::string(c.key).starts_with("Curr")) {
        const std::string said = "stored " + std::string(c.key) + " " + std::to_string(c.value) +
                                 " is not one of the 3 items; item 0 is shown instead";
        EXPECT_EQ(std::ranges::count(errors, said), 1);
        EXPECT_EQ(engine::Settings::GetString(c.key), storedText) << "left as the player had it";
    } else {
        // The selections follow the current item whenever the scene starts.
        EXPECT_EQ(ErrorsNaming(c.key), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, StoredIndexTest,
                         ::testing::Values(StoredCase{"Curr_ball", 99}, StoredCase{"Curr_ball", -1},
                                           StoredCase{"Curr_ball", 3}, StoredCase{"Curr_bg", 99},
                                           StoredCase{"Curr_bg", -2}, StoredCase{"Curr_bg", 3},
                                           StoredCase{"selected_ball", 98},
                                           StoredCase{"selected_bg", 97}),
                         [](const auto& info) {
                             std::string name =
                                 std::string(info.param.key) + "_" +
                                 (info.param.value < 0 ? "minus" + std::to_string(-info.param.value)
                                                       : std::to_string(info.param.value));
                             return name;
                         });

}  // namespace
