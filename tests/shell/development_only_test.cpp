/*
 * Loads a scene with one DevelopmentOnly component, which writes to the stored preferences
 * whatever its switches allow. Each test fills a DevelopmentOnly on the stack, hands it to
 * LoadWith as the settings, and reads the preferences back. Values that should be kept or wiped
 * must be stored before the load, since the component acts during it.
 */
#include "shell/development_only.h"

#include <gtest/gtest.h>

#include "progress/c_player_prefs.h"
#include "progress/currency_controller.h"
#include "tests/progress/headless_scene_test.h"

namespace {

class DevelopmentOnlyTest : public HeadlessSceneTest {
  protected:
    void LoadWith(const DevelopmentOnly& settings) {
        Load([&](engine::Scene& scene) {
            scene.CreateObject("Dev").AddComponent<DevelopmentOnly>(settings);
        });
    }
};

TEST_F(DevelopmentOnlyTest, SeedsOnlyWhatItsSwitchesSay) {
    CPlayerPrefs::SetInt("best_score", 12);
    DevelopmentOnly seed;
    seed.setBalance = true;
    seed.ruby = 500;
    seed.unlockLevel = 9;  // its switch is off
    LoadWith(seed);
    EXPECT_EQ(CurrencyController::GetBalance(), 500);
    EXPECT_FALSE(CPlayerPrefs::HasKey("unlocked_level"));
    EXPECT_EQ(CPlayerPrefs::GetInt("best_score"), 12);
}

TEST_F(DevelopmentOnlyTest, StoresTheUnlockedLevelScrambled) {
    DevelopmentOnly seed;
    seed.setUnlockLevel = true;
    seed.unlockLevel = 7;
    LoadWith(seed);
    EXPECT_EQ(CPlayerPrefs::GetInt("unlocked_level"), 7);
    // The raw stored text must differ from the plain number, while GetInt above still reads 7.
    EXPECT_NE(Stored("unlocked_level"), "7");
}

TEST_F(DevelopmentOnlyTest, ClearingWipesEverythingStoredBeforeIt) {
    CPlayerPrefs::SetInt("best_score", 12);
    CurrencyController::SetBalance(40);
    DevelopmentOnly wipe;
    wipe.clearAllPrefs = true;
    LoadWith(wipe);
    EXPECT_FALSE(CPlayerPrefs::HasKey("best_score"));
    EXPECT_EQ(CurrencyController::GetBalance(), CurrencyController::DEFAULT_CURRENCY);
}

}  // namespace
