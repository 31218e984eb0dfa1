/*
 * Plays the shop through the real binary: each test seeds the ruby balance with the prefs command,
 * runs a click script headless, and then checks both the dumps and the stored preferences. The
 * fixture keeps one data directory per test, which is what carries coins and the selected ball
 * from one process to the next. The last test needs no game run and reads the control listing
 * instead.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/run_binary.h"
#include "tests/support/dumps.h"

namespace {

constexpr const char* kOpenShop = "click Canvas/HomePanel/ShopButton";
constexpr const char* kDraw = "click Canvas/ShopPanel/RandomBtn";
constexpr const char* kOk = "click Canvas/ShopPanel/BuyFrame/Card/OkButton";

// A player's data directory, played on by the real binary across launches.
class ShopEndToEndTest : public ::testing::Test {
  protected:
    BinaryResult Prefs(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"prefs"};
        // The subcommand and its own arguments come first and the data directory last, so callers
        // pass only the part that differs.
        all.insert(all.end(), args.begin(), args.end());
        all.insert(all.end(), {"--data-dir", data.Path().string()});
        return RunBinary(all);
    }
    std::string Pref(const std::string& key) {
        BinaryResult result = Prefs({"get-int", key});
        EXPECT_EQ(result.status, 0) << result.err;
        // Strips the trailing newline so the value can be compared as text, joined into another
        // key or given to stoi.
        std::string value = result.out;
        while (!value.empty() && value.back() == '\n') value.pop_back();
        return value;
    }
    // The game headless on the data directory with this script; its dumps, in order.
    std::vector<nlohmann::json> Play(const std::string& script) {
        auto file = data.Write("script.txt", script);
        BinaryResult result = RunBinary({"--headless", "--script", file.string(), "--seed", "1",
                                         "--data-dir", data.Path().string()});
        EXPECT_EQ(result.status, 0) << result.err;
        return Dumps(result.out);
    }
    TempDir data;
};

}  // namespace

TEST_F(ShopEndToEndTest, ADrawConfirmedWithOkIsOwnedSelectedAndWornAfterARelaunch) {
    ASSERT_EQ(Prefs({"set-int", "coins", "120"}).status, 0);
    auto dumps = Play(std::string("at 1 ") + kOpenShop + "\nat 1.5 " + kDraw + "\nat 2 " + kOk +
                      "\nat 2.1 dump\n");
    ASSERT_EQ(dumps.size(), 1u);
    // The draw costs 50: 120 - 50 = 70. The next test starts with 49, one short of that price.
    EXPECT_EQ(dumps[0]["balance"], 70);
    EXPECT_EQ(dumps[0]["panels"], nlohmann::json({"HomePanel", "ShopPanel"}));
    EXPECT_EQ(Pref("coins"), "70");
    std::string ball = Pref("selected_ball");
    // An untouched selection reads as "0", so any other value shows that the draw chose a ball.
    // The keys below must then agree on that same ball.
    EXPECT_NE(ball, "0");
    EXPECT_EQ(Pref("Curr_ball"), ball);
    EXPECT_EQ(Pref("buyed_ball_" + ball), "1");

    // This launch clicks nothing, so the skin in its dump can come only from the stored selection.
    dumps = Play("at 1 dump\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["skin"], std::stoi(ball)) << "the relaunched ball wears the drawn skin";
    EXPECT_EQ(Pref("selected_ball"), ball);
}

TEST_F(ShopEndToEndTest, WithFortyNineRubiesTheDrawPromptsAndChangesNothing) {
    ASSERT_EQ(Prefs({"set-int", "coins", "49"}).status, 0);
    // The first dump comes 0.1 seconds after the refused draw, while the prompt is still up; the
    // second comes 2.5 seconds after it.
    auto dumps =
        Play(std::string("at 1 ") + kOpenShop + "\nat 1.5 " + kDraw + "\nat 1.6 dump\nat 4 dump\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["prompt"], "钻石不足");
    EXPECT_EQ(dumps[0]["balance"], 49);
    EXPECT_EQ(dumps[1]["prompt"], "") << "the prompt has floated away";
    EXPECT_EQ(Pref("coins"), "49");
    EXPECT_EQ(Pref("selected_ball"), "0");
}

TEST_F(ShopEndToEndTest, ARewardedVideoThroughTheJavaSideAddsExactlyTwenty) {
    ASSERT_EQ(Prefs({"set-int", "coins", "120"}).status, 0);
    // The desktop channel SDK has its first video ready three seconds after start.
    auto dumps = Play(std::string("at 4 ") + kOpenShop +
                      "\nat 4.5 click Canvas/ShopPanel/WatchAdBtn\nat 4.6 dump\nat 8 dump\n");
    // The dump at 4.6 is 0.1 seconds after the tap and still shows 120; by 8 the reward has been
    // added, 120 + 20 = 140.
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["balance"], 120) << "nothing before the video has played";
    EXPECT_EQ(dumps[1]["balance"], 140);
    EXPECT_EQ(dumps[1]["prompt"], "增加20金币");
    EXPECT_EQ(Pref("coins"), "140");
}

TEST_F(ShopEndToEndTest, TheControlListingNamesEveryShopControlWithItsOperation) {
    BinaryResult listing = RunBinary({"--list-controls"});
    ASSERT_EQ(listing.status, 0) << listing.err;
    // Each entry is a path below the shop panel, a tab, and the operation, with its argument in
    // brackets where it takes one.
    const std::vector<std::string> lines = {
        "Card/BallScroll/View/Content/Ball3\tShopPanel.OnItemClick(3)",
        "Card/BgScroll/View/Content/Bg7\tShopPanel.OnBgClick(7)",
        "Card/BallTab\tShopPanel.ClickBallBtn",
        "Card/BgTab\tShopPanel.ClickBgBtn",
        "RandomBtn\tShopPanel.RandomBuyItem",
        "WatchAdBtn\tShopPanel.WatchAdsSelectItem",
        "BuyFrame/Card/OkButton\tShopPanel.OkClick",
        "Card/BallScroll/BallRandomBtn\tShopPanel.RandomSelectItem(BallRandomBtn)",
        "Card/BgScroll/BGRandomBtn\tShopPanel.RandomSelectItem(BGRandomBtn)",
        "Card/CloseButton\tGameManager.HideShopPanel"};
    for (const std::string& line : lines) {
        // The newline at the end makes the operation match up to the end of its line, so a longer
        // name or further text after it would not pass.
        EXPECT_NE(listing.out.find("Canvas/ShopPanel/" + line + "\n"), std::string::npos) << line;
    }
}
