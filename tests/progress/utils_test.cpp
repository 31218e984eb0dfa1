/*
 * Checks the saved player values behind Utils: their defaults, the exact keys they live under and
 * the rules for writing them. The key names are fixed by these tests because a renamed key would
 * lose what players have already saved. The tests look at the same entry through Utils,
 * CPlayerPrefs and the raw Settings to tell a value from its stored form.
 */
#include "progress/utils.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "progress/c_player_prefs.h"
#include "tests/progress/scrambled_store_test.h"

namespace {

using Brevant::Utils;
using engine::Settings;
using UtilsTest = ScrambledStoreTest;

TEST_F(UtilsTest, AFirstLaunchStartsWithTheDefaults) {
    EXPECT_EQ(Utils::GetBestScore(), 0);
    // Index 0 counts as owned without an entry; the others need one.
    EXPECT_TRUE(Utils::IsBuyedBall(0));
    EXPECT_TRUE(Utils::IsBuyBg(0));
    EXPECT_FALSE(Utils::IsBuyedBall(1));
    EXPECT_FALSE(Utils::IsBuyBg(1));
    EXPECT_EQ(Utils::GetSelectedBallIndex(), 0);
    EXPECT_EQ(Utils::GetCurrBall(), 0);
    EXPECT_EQ(Utils::GetSelectBgIndex(), 0);
    EXPECT_EQ(Utils::GetCurrBg(), 0);
    EXPECT_FALSE(Utils::IsRandomBall());
    EXPECT_FALSE(Utils::IsRandomBG());
    EXPECT_EQ(Utils::GetBallCount(), 1);
    EXPECT_EQ(Utils::GetBgCount(), 1);
    // Reading a default must not write it to the store.
    EXPECT_TRUE(Settings::Keys().empty());
}

// One stored value with its key and accessors. The set function receives 1, which the ownership
// entries ignore because their setters take an index.
struct IntKey {
    std::string key;
    std::function<void(int)> set;
    std::function<int()> get;
};

TEST_F(UtilsTest, EveryValueLivesScrambledUnderItsExactKey) {
    const std::vector<IntKey> keys = {
        {"selected_ball", Utils::SetSelectedBallIndex, Utils::GetSelectedBallIndex},
        {"Curr_ball", Utils::SetCurrBall, Utils::GetCurrBall},
        {"selected_bg", Utils::SetSelectedBgIndex, Utils::GetSelectBgIndex},
        {"Curr_bg", Utils::SetCurrBg, Utils::GetCurrBg},
        {"Ball_Count", Utils::SetBallCount, Utils::GetBallCount},
        {"Bg_Count", Utils::SetBgCount, Utils::GetBgCount},
        {"best_score", Utils::SetBestScore, Utils::GetBestScore},
        {"IsRandomBall", [](int on) { Utils::SetIsRandomBall(on); },
         [] { return int(Utils::IsRandomBall()); }},
        {"IsRandomBG", [](int on) { Utils::SetIsRandomBG(on); },
         [] { return int(Utils::IsRandomBG()); }},
        {"buyed_ball_12", [](int) { Utils::SetBuyedBall(12); },
         [] { return int(Utils::IsBuyedBall(12)); }},
        {"buyed_bg_3", [](int) { Utils::SetBuyedBg(3); }, [] { return int(Utils::IsBuyBg(3)); }},
    };
    for (const IntKey& entry : keys) {
        SCOPED_TRACE(entry.key);
        // Leaves the store empty, so that the list of keys below can name exactly the one this
        // setter wrote.
        Settings::DeleteAll();
        entry.set(1);
        EXPECT_EQ(Settings::Keys(), std::vector<std::string>{entry.key});
        // A plain int would have another kind, so this shows that the value went through the
        // scrambling.
        EXPECT_EQ(Settings::KindOf(entry.key), Settings::Kind::String);
        EXPECT_EQ(CPlayerPrefs::GetInt(entry.key), 1);
        EXPECT_EQ(entry.get(), 1);
    }
}

TEST_F(UtilsTest, OnlyAStrictlyHigherScoreIsStored) {
    // Neither 0 nor -3 beats the default of 0, so no entry appears.
    Utils::SetBestScore(0);
    Utils::SetBestScore(-3);
    EXPECT_FALSE(Settings::HasKey("best_score"));

    // "040" reads as 40 but is not the text a write of 40 would leave, so any write shows.
    CPlayerPrefs::SetString("best_score", "040");
    const std::string before = Settings::GetString("best_score");
    // 40 equals the stored score and 39 is below it, so both are dropped.
    Utils::SetBestScore(40);
    Utils::SetBestScore(39);
    EXPECT_EQ(Settings::GetString("best_score"), before);

    Utils::SetBestScore(41);
    EXPECT_EQ(Utils::GetBestScore(), 41);
}

TEST_F(UtilsTest, AnOwnershipEntryHoldingAnythingButOneReadsAsNotOwned) {
    // An explicit 0 overrides the ownership that index 0 has by default.
    CPlayerPrefs::SetInt("buyed_ball_0", 0);
    EXPECT_FALSE(Utils::IsBuyedBall(0));
    // Ownership is the exact value 1, not just anything other than zero.
    CPlayerPrefs::SetInt("buyed_bg_2", 2);
    EXPECT_FALSE(Utils::IsBuyBg(2));
}

}  // namespace
