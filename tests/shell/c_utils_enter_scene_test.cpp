/*
 * Checks that CUtils::IncreaseNumofEnterScene adds one per call under a key made of
 * numof_enter_scene_ and the scene's name, here 2 for Main and 1 for 游戏, with no third key stored.
 */
#include <gtest/gtest.h>

#include "platform/settings.h"
#include "progress/c_player_prefs.h"
#include "shell/c_utils.h"
#include "tests/progress/scrambled_store_test.h"

namespace {

using EnterSceneCountTest = ScrambledStoreTest;

TEST_F(EnterSceneCountTest, CountsEachEntryUnderTheScenesOwnKey) {
    CUtils::IncreaseNumofEnterScene("Main");
    CUtils::IncreaseNumofEnterScene("Main");
    CUtils::IncreaseNumofEnterScene("游戏");
    EXPECT_EQ(CPlayerPrefs::GetInt("numof_enter_scene_Main"), 2);
    EXPECT_EQ(CPlayerPrefs::GetInt("numof_enter_scene_游戏"), 1);
    EXPECT_EQ(engine::Settings::Keys().size(), 2u);
}

}  // namespace
