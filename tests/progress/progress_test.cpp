/*
 * Checks which ball and background the player wears, and the switch that records a first steering.
 * Families() pairs each resolver with its setters and keys, so one test body holds both families
 * to the same rules. Without the random mode the current index is used; with it, an owned index
 * below the shop's count is drawn and written back under both keys. The fixture opens its store in
 * memory anew for each test.
 */
#include "progress/progress.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/settings.h"
#include "progress/c_player_prefs.h"
#include "progress/utils.h"
#include "tests/progress/scrambled_store_test.h"

namespace {

using Brevant::Utils;

// One family of skins as the draw sees it: its keys and its resolver.
struct Family {
    std::string name;
    std::function<int()> resolve;
    std::function<void(bool)> setRandom;
    std::function<void(int)> setCount;
    std::function<void(int)> setOwned;
    std::function<void(int)> setCurrent;
    // Literal keys, read back through CPlayerPrefs, so a resolver that stores its pick under
    // another key fails.
    std::string selectedKey;
    std::string currentKey;
};

// The setters and keys of a row must belong to the same family, since the tests write through the
// former and read through the latter.
std::vector<Family> Families() {
    return {
        {"ball", [] { return Progress::ResolveWorn(ItemFamily::Ball); }, Utils::SetIsRandomBall,
         Utils::SetBallCount, Utils::SetBuyedBall, Utils::SetCurrBall, "selected_ball",
         "Curr_ball"},
        {"background", [] { return Progress::ResolveWorn(ItemFamily::Background); },
         Utils::SetIsRandomBG, Utils::SetBgCount, Utils::SetBuyedBg, Utils::SetCurrBg,
         "selected_bg", "Curr_bg"},
    };
}

using WornItemTest = ScrambledStoreTest;

TEST_F(WornItemTest, WithoutTheRandomModeTheCurrentIndexIsLoadedAndSelected) {
    for (const Family& family : Families()) {
        SCOPED_TRACE(family.name);
        family.setCurrent(4);
        EXPECT_EQ(family.resolve(), 4);
        // Nothing has set this key before, so the 4 comes from resolve itself.
        EXPECT_EQ(CPlayerPrefs::GetInt(family.selectedKey), 4);
        EXPECT_EQ(CPlayerPrefs::GetInt(family.currentKey), 4);
    }
}

TEST_F(WornItemTest, TheRandomModeDrawsEvenlyAmongTheOwnedIndexesOnly) {
    // A fixed seed makes the draws repeat from run to run, so the tolerance below cannot fail by
    // chance now and then.
    engine::Random::Seed(2024);
    for (const Family& family : Families()) {
        SCOPED_TRACE(family.name);
        family.setRandom(true);
        family.setCount(10);
        family.setOwned(3);
        family.setOwned(7);
        std::map<int, int> picks;
        constexpr int kDraws = 3000;
        for (int i = 0; i < kDraws; ++i) {
            const int pick = family.resolve();
            ++picks[pick];
            ASSERT_EQ(CPlayerPrefs::GetInt(family.selectedKey), pick);
            ASSERT_EQ(CPlayerPrefs::GetInt(family.currentKey), pick);
        }
        // Checked before the lookups below, because picks[index] would add a missing index. Index
        // 0 counts as owned though nobody bought it.
        ASSERT_EQ(picks.size(), 3u);
        for (int index : {0, 3, 7}) {
            // Each index is expected 1000 times; the spread is about 26, so a band of 150 leaves
            // nearly six times that.
            EXPECT_GT(picks[index], kDraws / 3 - 150) << index;
            EXPECT_LT(picks[index], kDraws / 3 + 150) << index;
        }
    }
}

TEST_F(WornItemTest, BeforeTheShopSetsACountOnlyIndexZeroCanBeDrawn) {
    for (const Family& family : Families()) {
        family.setRandom(true);
        // Item 5 is both owned and current, yet without a count it lies outside the draw.
        family.setOwned(5);
        family.setCurrent(5);
        EXPECT_EQ(family.resolve(), 0) << family.name;
    }
}

// Item 0 is the floor: a count below one (an edited store) still leaves it to wear.
TEST_F(WornItemTest, ACountBelowOneLeavesItemZero) {
    for (const Family& family : Families()) {
        for (int count : {0, -3}) {
            family.setRandom(true);
            family.setCount(count);
            // Set anew on each pass because a draw overwrites it; starting from 2 shows that the 0
            // was chosen, not left over.
            family.setCurrent(2);
            EXPECT_EQ(family.resolve(), 0) << family.name << " count " << count;
        }
    }
}

}  // namespace

namespace {

using SteeringSwitchTest = ScrambledStoreTest;

// The first run's hint hangs on this switch: off until the player steers, and a damaged value
// shows the hint again rather than stopping the game.
TEST_F(SteeringSwitchTest, OffUntilSetAndOffWhenUnreadable) {
    EXPECT_FALSE(Progress::HasSteered());
    Progress::SetHasSteered();
    EXPECT_TRUE(Progress::HasSteered());

    // Written past CPlayerPrefs, so it was never encrypted. The switch was on just before, which
    // shows that the unreadable text itself reads as off.
    engine::Settings::SetString("has_steered", "not a stored value");
    EXPECT_FALSE(Progress::HasSteered());
}

}  // namespace
