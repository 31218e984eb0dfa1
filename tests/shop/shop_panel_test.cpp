/*
 * Plays through the shop inside the full main scene, mostly by clicking objects by path as a
 * player would. OpenShop writes balance and ownership first, then loads the scene and enters from
 * the home page, so the panel starts from saved state. A draw takes its price and grants the item
 * at once, and OK then puts it on; video results arrive separately through the SDK callback. The
 * checks compare three places that must agree: the saved values behind Utils and
 * CurrencyController, the widgets, and the ball and camera in the scene.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/mesh_renderer.h"
#include "platform/messages.h"
#include "platform/portrait.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "progress/currency_controller.h"
#include "progress/utils.h"
#include "sdk/java_side.h"
#include "sdk/u8sdk_callback.h"
#include "sdk/u8sdk_interface.h"
#include "shell/screen_dump.h"
#include "shop/shop_panel.h"
#include "tests/game_scene_fixture/game_scene_test.h"

using Brevant::Utils;

namespace {

// The paths below follow the object names in the main scene, so renaming an object there breaks
// the lookups here.
const std::string kShop = "Canvas/ShopPanel";
const std::string kBuy = kShop + "/RandomBtn";
const std::string kOk = kShop + "/BuyFrame/Card/OkButton";
const std::string kWatch = kShop + "/WatchAdBtn";
const std::string kBallTab = kShop + "/Card/BallTab";
const std::string kBgTab = kShop + "/Card/BgTab";
const std::string kBallRandom = kShop + "/Card/BallScroll/BallRandomBtn";
const std::string kBgRandom = kShop + "/Card/BgScroll/BGRandomBtn";

// Cells are numbered from 0 in the same order as the items, so one index serves for the cell, the
// saved ownership and the player's materials.
std::string BallCell(int index) {
    return kShop + "/Card/BallScroll/View/Content/Ball" + std::to_string(index);
}
std::string BgCell(int index) {
    return kShop + "/Card/BgScroll/View/Content/Bg" + std::to_string(index);
}

class ShopTest : public GameSceneTest {
  protected:
    // The scene with these balls and backgrounds owned (0 always is) and the shop open.
    void OpenShop(int balance, std::initializer_list<int> balls = {},
                  std::initializer_list<int> backgrounds = {}) {
        CurrencyController::SetBalance(balance);
        for (int ball : balls) Utils::SetBuyedBall(ball);
        for (int bg : backgrounds) Utils::SetBuyedBg(bg);
        // Balance and ownership are stored before the load, so the panel and the ball read them
        // while starting up.
        LoadMain();
        Click("Canvas/HomePanel/ShopButton");
        run.Frame();
    }
    // Looks the panel up afresh on each call, so the reference is right even after the scene has
    // been loaded again. The scene must be loaded, as the result is dereferenced unchecked.
    ShopPanel& Shop() const { return *engine::SceneObject::Find(kShop)->GetComponent<ShopPanel>(); }
    std::string Prompt() const { return screen_dump::VisiblePrompt(); }
    // The channel SDK's answer to a rewarded video, along the path the Java side uses.
    void VideoResult(const std::string& code) {
        // The callback object must exist before the post, since the message is addressed to it by
        // name.
        U8SDKCallback::InitCallback();
        // The code is pasted into the JSON without escaping, so it has to be plain text: "0"
        // becomes {"type":7,"msg":"0"}.
        engine::Messages::Post(U8SDKCallback::kObjectName, U8SDKCallback::kReceiveMethod,
                               R"({"type":7,"msg":")" + code + R"("})");
        // The posted message gets a frame to be delivered before the caller looks at the outcome.
        run.Frame();
    }
    // Hands out the bare pointer, so that comparing it with SkinMaterial tests for the very same
    // material and not for one that looks alike.
    const engine::Material* BallMaterial() const {
        return Game().player->Object().GetComponent<engine::MeshRenderer>()->SharedMaterial().get();
    }
    const engine::Material* SkinMaterial(int index) const {
        return Game().player->materials.at(index).get();
    }
    // What the shop's balance label shows.
    std::string Balance() const {
        return engine::SceneObject::Find(kShop + "/Card/Balance/BalanceText")
            ->GetComponent<engine::Text>()
            ->GetText();
    }
    bool Ticked(const std::string& cell) const { return Shown(cell + "/Check"); }
    bool Locked(const std::string& cell) const { return Shown(cell + "/Lock"); }
};

}  // namespace

TEST_F(ShopTest, OpeningListsEveryCellCountsThemAndShowsThePanel) {
    OpenShop(0);
    EXPECT_EQ(Utils::GetBallCount(), 12);
    EXPECT_EQ(Utils::GetBgCount(), 8);
    EXPECT_EQ(screen_dump::OpenPanels(), (std::vector<std::string>{"HomePanel", "ShopPanel"}));
    EXPECT_TRUE(Shop().IsBallTab());
    EXPECT_TRUE(Shown(kShop + "/Card/BallScroll"));
    EXPECT_FALSE(Shown(kShop + "/Card/BgScroll"));
    EXPECT_TRUE(Ticked(BallCell(0)));
    EXPECT_FALSE(Locked(BallCell(0)));
    // Ball 0 is owned from the start, so the locked cells begin at 1.
    for (int i = 1; i < 12; ++i) {
        EXPECT_TRUE(Locked(BallCell(i))) << i;
        EXPECT_FALSE(Ticked(BallCell(i))) << i;
        EXPECT_FALSE(Shown(BallCell(i) + "/Price")) << "a cell hides its price badge";
    }
    EXPECT_TRUE(Shown(kBuy));
    EXPECT_FALSE(Shown(kShop + "/BuyFrame"));
    // Opening the shop must also pass without a logged error; the first one is printed if there is
    // any.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShopTest, EachCellShowsItsItemAsAPictureOfTheGamesOwnMaterials) {
    OpenShop(0);
    for (int i = 0; i < 12; ++i) {
        const auto* image =
            engine::SceneObject::Find(BallCell(i) + "/Picture")->GetComponent<engine::Image>();
        // The image holds just a name; the portrait registered under it carries the mesh and
        // material that are drawn. A missing portrait stops the test here, before the pointer is
        // used.
        const engine::Portrait* picture = engine::Portraits::Find(image->sprite);
        ASSERT_NE(picture, nullptr) << image->sprite;
        ASSERT_EQ(picture->parts.size(), 1u);
        EXPECT_EQ(picture->parts[0].material.get(), SkinMaterial(i));
        // The picture reuses the ball's own mesh, so a cell shows the shape that rolls in the
        // game.
        EXPECT_EQ(picture->parts[0].mesh,
                  Game().player->Object().GetComponent<engine::MeshRenderer>()->mesh);
    }
    Click(kBgTab);
    for (int i = 0; i < 8; ++i) {
        const auto* image =
            engine::SceneObject::Find(BgCell(i) + "/Picture")->GetComponent<engine::Image>();
        const engine::Portrait* picture = engine::Portraits::Find(image->sprite);
        ASSERT_NE(picture, nullptr) << image->sprite;
        EXPECT_EQ(picture->parts.at(0).material, Game().PipeMaterials.at(i));
        // A background's picture takes its pipe material and its backdrop colour from two separate
        // lists, which must therefore run in the same order.
        EXPECT_EQ(picture->backdrop, Game().PipeColors.at(i));
    }
}

TEST_F(ShopTest, TooFewRubiesPromptAtTheButtonAndChangeNothing) {
    // One ruby short of the price of 50, the nearest balance that must still be refused.
    OpenShop(49);
    Click(kBuy);
    EXPECT_EQ(CurrencyController::GetBalance(), 49);
    EXPECT_EQ(Prompt(), "钻石不足");
    EXPECT_FALSE(Shown(kShop + "/BuyFrame"));
    // Twelve balls less the owned ball 0 leave 11, so the refused draw has unlocked nothing.
    EXPECT_EQ(Shop().LockedBallCount(), 11);
    EXPECT_TRUE(Logged("点击的位置：(-150.0, -425.0)")) << "the prompt starts at RandomBtn";
}

TEST_F(ShopTest, ADrawCostsFiftyShowsOneOfTheLockedBallsAndOkMakesItOwnedAndWorn) {
    OpenShop(120, {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(Balance(), "120");
    Click(kBuy);
    EXPECT_EQ(CurrencyController::GetBalance(), 70);
    EXPECT_EQ(Balance(), "70");
    int drawn = Shop().BuyIndex();
    // Balls 0 to 8 are owned, which leaves 9, 10 and 11. The draw is random, so the test accepts
    // any of the three and carries the result along.
    EXPECT_TRUE(std::set<int>({9, 10, 11}).contains(drawn)) << drawn;
    ASSERT_TRUE(Shown(kShop + "/BuyFrame"));
    EXPECT_EQ(screen_dump::OpenPanels(),
              (std::vector<std::string>{"HomePanel", "ShopPanel", "BuyFrame"}));
    // The frame shows the drawn ball with the sprite from the panel's list at the same index.
    EXPECT_EQ(Shop().ballImage->sprite, Shop().ballSprites.at(drawn));
    EXPECT_TRUE(Shown(kBuy)) << "two balls are still to be drawn";
    EXPECT_TRUE(Utils::IsBuyedBall(drawn)) << "owned by the draw that took its price";
    EXPECT_NE(Utils::GetCurrBall(), drawn) << "worn only after OK";

    Click(kOk);
    EXPECT_FALSE(Shown(kShop + "/BuyFrame"));
    EXPECT_TRUE(Utils::IsBuyedBall(drawn));
    // Two saved values have to move together: the cell picked in the shop and the ball in use.
    EXPECT_EQ(Utils::GetSelectedBallIndex(), drawn);
    EXPECT_EQ(Utils::GetCurrBall(), drawn);
    EXPECT_TRUE(Ticked(BallCell(drawn)));
    EXPECT_FALSE(Locked(BallCell(drawn)));
    // The tick moves over from ball 0; two ticked cells would leave the worn ball unclear.
    EXPECT_FALSE(Ticked(BallCell(0)));
    EXPECT_EQ(BallMaterial(), SkinMaterial(drawn));
}

TEST_F(ShopTest, TheLastDrawOfATabHidesTheButtonWhichFollowsEachTabsOwnList) {
    // With balls 0 to 10 owned, 11 is the one left, so even a random draw has a known result.
    OpenShop(1000, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Click(kBuy);
    EXPECT_EQ(Shop().BuyIndex(), 11);
    EXPECT_FALSE(Shown(kBuy));
    Click(kOk);
    Click(kBgTab);
    EXPECT_FALSE(Shop().IsBallTab());
    EXPECT_TRUE(Shown(kBuy)) << "backgrounds are still to be drawn";
    Click(kBuy);
    // One ball and one background at 50 each: 1000 - 100 = 900.
    EXPECT_EQ(CurrencyController::GetBalance(), 900);
    EXPECT_NE(Shop().BgBuyIndex(), 0);
    // Eight backgrounds less the owned 0 and the one just drawn leave 6.
    EXPECT_EQ(Shop().LockedBgCount(), 6);
    Click(kOk);
    // The index is read after OK, so the panel has to keep it beyond the closing of the frame.
    EXPECT_TRUE(Utils::IsBuyBg(Shop().BgBuyIndex()));
    EXPECT_EQ(Utils::GetCurrBg(), Shop().BgBuyIndex());
    Click(kBallTab);
    // Every ball is owned by now, so coming back to this tab must hide the button again although
    // the background tab still shows it.
    EXPECT_FALSE(Shown(kBuy));
    // A call anyway draws nothing and charges nothing.
    Shop().RandomBuyItem();
    EXPECT_EQ(CurrencyController::GetBalance(), 900);
}

TEST_F(ShopTest, ALockedCellPromptsAtItselfAndAnOwnedOneIsWornAtOnce) {
    // The balance of 0 shows that wearing something already owned costs nothing.
    OpenShop(0, {4}, {3});
    Click(BallCell(2));
    EXPECT_EQ(Prompt(), "未解锁");
    // The prompt is the whole effect of tapping a locked cell; the selection stays on ball 0.
    EXPECT_EQ(Utils::GetSelectedBallIndex(), 0);
    Click(BallCell(4));
    EXPECT_EQ(Utils::GetSelectedBallIndex(), 4);
    EXPECT_EQ(Utils::GetCurrBall(), 4);
    EXPECT_TRUE(Ticked(BallCell(4)));
    EXPECT_EQ(BallMaterial(), SkinMaterial(4));

    Click(kBgTab);
    Click(BgCell(3));
    EXPECT_EQ(Utils::GetSelectBgIndex(), 3);
    EXPECT_EQ(Utils::GetCurrBg(), 3);
    // A worn background is visible in the scene as the camera's clear colour, so the change has to
    // reach beyond the saved index.
    EXPECT_EQ(engine::Camera::Main()->backgroundColor, Game().PipeColors.at(3));
}

TEST_F(ShopTest, WithBallRandomModeOnATappedCellIsTickedButTheBallDrawsAgain) {
    // The mode is saved before the shop opens, so the check mark seen below comes from the refresh
    // and not from a click.
    Utils::SetIsRandomBall(true);
    OpenShop(0, {3, 7});
    EXPECT_TRUE(Shown(kBallRandom + "/Check")) << "the refresh shows the mode";
    Click(BallCell(3));
    EXPECT_TRUE(Ticked(BallCell(3)));
    int worn = Utils::GetCurrBall();
    // The tap ticks cell 3, yet the random mode then picks among the owned balls 0, 3 and 7.
    // Expecting 3 here would fail from time to time.
    EXPECT_TRUE(std::set<int>({0, 3, 7}).contains(worn)) << worn;
    // The saved selection follows the ball that was drawn, even where the tick stands on another
    // cell.
    EXPECT_EQ(Utils::GetSelectedBallIndex(), worn);
    EXPECT_EQ(BallMaterial(), SkinMaterial(worn));
}

TEST_F(ShopTest, BackgroundRandomModeAppliesAtOnceAndSwitchingItOffKeepsTheBackground) {
    OpenShop(0, {}, {2, 5});
    Click(kBgTab);
    Click(kBgRandom);
    EXPECT_TRUE(Utils::IsRandomBG());
    EXPECT_TRUE(Shown(kBgRandom + "/Check"));
    // Turning the mode on draws a background at once, from the owned 0, 2 and 5. It is remembered
    // here because switching the mode off must leave that same one in place.
    int worn = Utils::GetCurrBg();
    EXPECT_TRUE(std::set<int>({0, 2, 5}).contains(worn)) << worn;
    EXPECT_EQ(engine::Camera::Main()->backgroundColor, Game().PipeColors.at(worn));
    Click(kBgRandom);
    EXPECT_FALSE(Utils::IsRandomBG());
    EXPECT_FALSE(Shown(kBgRandom + "/Check"));
    EXPECT_EQ(Utils::GetCurrBg(), worn);
    EXPECT_FALSE(Utils::IsRandomBall()) << "the background tab's toggle left the ball mode alone";
}

TEST_F(ShopTest, AWatchedVideoCreditsTwentyAndTheButtonTakesNoClicksWhileItPlays) {
    OpenShop(5);
    ASSERT_TRUE(Shown(kWatch)) << "the SDK has a video ready";
    Click(kWatch);
    auto& button = *engine::SceneObject::Find(kWatch)->GetComponent<engine::Button>();
    // While the video runs the button is deaf to the pointer, so a second tap cannot ask for
    // another one.
    EXPECT_FALSE(button.AcceptsPointer());
    // The channel's answer, ahead of the SDK without a Java side, which answers "0" next frame.
    U8SDKCallback::InitCallback()->OnRewardVideo("1");
    // The reward is 20 on top of the 5 held: 25.
    EXPECT_EQ(CurrencyController::GetBalance(), 25);
    EXPECT_EQ(Prompt(), "增加20金币");
    EXPECT_TRUE(button.AcceptsPointer());
    EXPECT_TRUE(Shown(kWatch));
}

TEST_F(ShopTest, AVideoWithoutRewardHidesTheButtonUntilTheShopIsShownAgain) {
    OpenShop(5);
    Click(kWatch);
    // The SDK without a Java side answers every video with "0".
    VideoResult("0");
    EXPECT_EQ(CurrencyController::GetBalance(), 5);
    EXPECT_FALSE(Shown(kWatch));
    // The pointer is taken once and used again after the shop has been closed and reopened. That
    // works because both happen in the same scene, with the same button object.
    auto* image = engine::SceneObject::Find(kShop)
                      ->GetTransform()
                      .Find("WatchAdBtn")
                      ->Object()
                      .GetComponent<engine::Image>();
    // A failed video also darkens the image; the colour has to return to white together with the
    // button.
    EXPECT_EQ(image->color, engine::Color(0, 0, 0, 0.4f));
    Click(kShop + "/Card/CloseButton");
    Click("Canvas/HomePanel/ShopButton");
    EXPECT_TRUE(Shown(kWatch));
    EXPECT_EQ(image->color, engine::Color(1.0f));
}

// The shop opened while the Java side starts: its question does not hold up the frame, and the
// watch button is not taken away for want of a video; it shows once the start has ended.
TEST_F(ShopTest, TheWatchButtonWaitsForAJavaSideThatIsStillStarting) {
    // The starting state is set up before the shop opens, because showing the panel is what asks
    // whether a video is ready.
    SetJavaSideStarting();
    U8SDKInterface::Forget();
    OpenShop(5);
    EXPECT_FALSE(Shown(kWatch));
    // No Java side after all: the default side has a video.
    SetJavaSideReady(false);
    // The catching up must bring the button back by itself: no frame runs and the shop is not
    // reopened before the check.
    U8SDKInterface::CatchUpWithJavaSide();
    EXPECT_TRUE(Shown(kWatch));
}

TEST_F(ShopTest, AResultAfterTheSceneIsGoneIsDropped) {
    OpenShop(5);
    Click(kWatch);
    // The auto variable holds its own copy of the callback, so it can still be called after
    // LoadMain has replaced the scene the panel belonged to.
    auto slot = U8SDKInterface::Instance()->OnRewardVideo;
    LoadMain();
    slot("1");
    // A reward that got through would give 25. The callback has to notice that its panel is gone
    // and leave the balance alone.
    EXPECT_EQ(CurrencyController::GetBalance(), 5);
}

TEST_F(ShopTest, TheBallListScrollsByWheelAndByADragThatStartsOnACell) {
    OpenShop(0);
    auto* content = engine::SceneObject::Find(kShop + "/Card/BallScroll/View/Content")
                        ->GetComponent<engine::RectTransform>();
    auto* canvas = engine::SceneObject::Find("Canvas")->GetComponent<engine::Canvas>();
    // Rectangles are measured in canvas units while the pointer is set in screen pixels, hence the
    // multiplication by the canvas's scale factor.
    auto screenAt = [&](const std::string& path) {
        auto* rect = engine::SceneObject::Find(path)->GetComponent<engine::RectTransform>();
        return rect->CanvasRect().Center() * canvas->ScaleFactor();
    };
    // Measured once, before the list moves. The drag later starts from this same screen point,
    // whichever cell has been scrolled under it.
    engine::Vec2 cell = screenAt(BallCell(4));
    // The unpressed pointer must rest over the list first, so that the wheel turn has a list to
    // act on.
    engine::Input::SetPointer(false, cell);
    engine::Input::AddScroll(-1.0f);
    run.Frame();
    float wheeled = content->anchoredPosition.y;
    EXPECT_GT(wheeled, 0.0f) << "the wheel brings the lower rows up";

    engine::Input::SetPointer(true, cell);
    // The press gets a frame of its own before the first movement.
    run.Frame();
    for (int step = 1; step <= 10; ++step) {
        // Ten moves of 20 pixels, one per frame, make a drag of 200 pixels upwards in place of one
        // jump.
        engine::Input::SetPointer(true, cell + engine::Vec2(0, 20.0f * step));
        run.Frame();
    }
    engine::Input::SetPointer(false, cell + engine::Vec2(0, 200.0f));
    run.Frame();
    // The drag is given in pixels and the position in canvas units, so the check asks for more
    // than 100 and not for an exact 200.
    EXPECT_GT(content->anchoredPosition.y, wheeled + 100.0f);
    EXPECT_EQ(Prompt(), "") << "the drag did not tap the locked cell";
    // Never past the last row.
    engine::Input::AddScroll(-100.0f);
    run.Frame();
    auto* view = content->Object().Parent()->GetComponent<engine::RectTransform>();
    // The furthest position is the content's height less the view's: content 900 high in a view of
    // 600 would stop at 300. The huge wheel turn must be held at that limit.
    EXPECT_NEAR(content->anchoredPosition.y,
                content->CanvasRect().height - view->CanvasRect().height, 0.5f);
}
