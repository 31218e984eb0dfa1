// A draw and its OK with the game killed at any file call between them: the store on disk then
// holds the rubies and no new item, or the item with its price paid; never the rubies gone and
// the item not owned.
#include <gtest/gtest.h>

#include <string>

#include "platform/settings.h"
#include "progress/currency_controller.h"
#include "progress/progress.h"
#include "run/economy.h"
#include "shop/shop_panel.h"
#include "tests/game_scene_fixture/game_scene_test.h"
#include "tests/support/faulty_file_calls.h"
#include "tests/support/temp_dir.h"

namespace {

const std::string kShop = "Canvas/ShopPanel";
constexpr int kBalls = 12;
constexpr int kRubies = 200;

// What a relaunch would find on disk.
struct Saved {
    int balance = 0;
    int ownedBalls = 0;  // besides ball 0
    int worn = 0;
};

Saved Relaunched(const std::filesystem::path& dir) {
    engine::Settings::Open(dir);
    Saved saved{Progress::Balance(), 0, Progress::Worn(ItemFamily::Ball)};
    for (int i = 1; i < kBalls; ++i) saved.ownedBalls += Progress::Owns(ItemFamily::Ball, i);
    return saved;
}

class ShopKillTest : public GameSceneTest {
  protected:
    // The shop open over a data directory holding 200 rubies; then a draw and OK, with the file
    // calls gated by `fault`.
    void DrawAndConfirm(const std::filesystem::path& dir, Fault& fault) {
        engine::Settings::Open(dir);
        CurrencyController::SetBalance(kRubies);
        LoadMain();
        Click("Canvas/HomePanel/ShopButton");
        run.Frame();
        engine::ScopedFileCalls faulty(FaultyCalls(fault));
        Click(kShop + "/RandomBtn");
        run.Frame();
        Click(kShop + "/BuyFrame/Card/OkButton");
        run.Frame();
    }
};

}  // namespace

TEST_F(ShopKillTest, KilledAnywhereBetweenADrawAndItsOkTheRubiesAndTheItemGoTogether) {
    Fault unharmed;
    {
        TempDir dir;
        DrawAndConfirm(dir, unharmed);
        const Saved saved = Relaunched(dir);
        EXPECT_EQ(saved.balance, kRubies - Economy{}.drawPrice);
        EXPECT_EQ(saved.ownedBalls, 1);
        EXPECT_NE(saved.worn, 0) << "OK wears the drawn ball and saves it";
    }
    ASSERT_GT(unharmed.calls, 8) << "the draw and OK save at least once each";
    for (int step = 0; step < unharmed.calls; ++step) {
        SCOPED_TRACE("killed at call " + std::to_string(step));
        TearDown();
        SetUp();
        TempDir dir;
        Fault kill{step, true};
        DrawAndConfirm(dir, kill);
        const Saved saved = Relaunched(dir);
        const bool untouched = saved.balance == kRubies && saved.ownedBalls == 0;
        const bool bought = saved.balance == kRubies - Economy{}.drawPrice && saved.ownedBalls == 1;
        EXPECT_TRUE(untouched || bought)
            << "balance " << saved.balance << ", balls owned " << saved.ownedBalls;
    }
}
