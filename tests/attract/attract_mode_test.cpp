#include "autoplay/attract_mode.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "progress/currency_controller.h"
#include "progress/utils.h"
#include "run/pipe.h"
#include "sdk/java_side.h"
#include "sdk/u8sdk_interface.h"
#include "tests/attract/store_bytes.h"
#include "tests/game_scene_fixture/game_scene_test.h"

namespace {

using engine::Input;
using State = GameManager::GameState;

constexpr double kIdle = 20.0;  // seconds of an untouched home screen before a demo

// Where a player would press a control of the game scene, in screen pixels.
engine::Vec2 CentreOf(const std::string& path) {
    engine::SceneObject* canvas = engine::SceneObject::Find("Canvas");
    engine::Transform* control = canvas->GetTransform().Find(path);
    engine::Rect r = control->Object().GetComponent<engine::RectTransform>()->CanvasRect();
    float scale = canvas->GetComponent<engine::Canvas>()->ScaleFactor();
    return engine::Vec2(r.x + r.width / 2, r.y + r.height / 2) * scale;
}

// A hand on a device, fed as the window's input feed feeds it: the state, and the activity noted.
struct Gesture {
    const char* name;
    std::function<void()> touch;
    std::function<void()> letGo;
};

void PrintTo(const Gesture& gesture, std::ostream* out) {
    *out << gesture.name;
}

void Noted(const std::function<void()>& feed) {
    feed();
    Input::NotePlayerActivity();
}

std::function<void()> Fed(std::function<void()> feed) {
    return [feed] { Noted(feed); };
}

// Away from every control of the home screen.
constexpr engine::Vec2 kOpenSpot{360, 300};

const Gesture kGestures[] = {
    {"Key", Fed([] { Input::SetKey(engine::Key::Right, true); }),
     Fed([] { Input::SetKey(engine::Key::Right, false); })},
    {"Pointer", Fed([] { Input::SetPointer(true, kOpenSpot); }),
     Fed([] { Input::SetPointer(false, kOpenSpot); })},
    {"Wheel", Fed([] { Input::AddScroll(1); }), [] {}},
    {"Stick", Fed([] { Input::SetStick(-0.8f); }), Fed([] { Input::SetStick(0); })},
};

class AttractModeTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        LoadMain();
        EnableAttractMode();
    }
    void TearDown() override {
        SetJavaSideReady(false);
        GameSceneTest::TearDown();
    }

    static bool DemoRunning() { return engine::SceneObject::Find("AttractDemo") != nullptr; }

    // Leaves the home screen untouched until the demo's run is live.
    void IdleIntoADemo() {
        ASSERT_TRUE(run.RunUntil(DemoRunning, kIdle + 1.0));
        ASSERT_TRUE(run.RunUntil([this] { return Game().IsPlaying(); }, 2.0));
    }
    // A demo run that beat the best score and brought rubies to the balance, at a higher speed.
    void PlayADemoPastTheBest() {
        IdleIntoADemo();
        ASSERT_TRUE(run.RunUntil([this] { return Game().IsPlaying() && Game().Ruby() > 0; }, 90));
        // Its fiftieth brick: the speed steps up on the next live step.
        Game().SetScore(50);
        run.Frame();
        Crash();
    }
    void Tap(engine::Vec2 at) {
        Noted([at] { Input::SetPointer(true, at); });
        run.Frame();
        Noted([at] { Input::SetPointer(false, at); });
        run.Frame();
    }
    bool OnFreshHomeScreen() const {
        return !DemoRunning() && Game().State() == State::READY && Shown("Canvas/HomePanel") &&
               !Shown("Canvas/GameOverPanel");
    }
};

class AttractModeGestures : public AttractModeTest, public testing::WithParamInterface<Gesture> {};

std::string GestureName(const testing::TestParamInfo<Gesture>& info) {
    return info.param.name;
}

TEST_F(AttractModeTest, TwentyIdleSecondsOnTheHomeScreenStartADemoThroughThePlayButton) {
    int plays = 0;
    engine::SceneObject::Find("Canvas/HomePanel/PlayButton")
        ->GetComponent<engine::Button>()
        ->onClick.Add([&plays] { ++plays; });
    run.RunFor(kIdle - 0.1);
    EXPECT_FALSE(DemoRunning());
    EXPECT_EQ(Game().State(), State::READY);

    ASSERT_TRUE(run.RunUntil(DemoRunning, 0.2));
    EXPECT_TRUE(Logged("attract mode: demo started"));
    ASSERT_TRUE(run.RunUntil([this] { return Game().State() == State::PLAYING; }, 2.0));
    EXPECT_EQ(plays, 1);
    EXPECT_FALSE(Shown("Canvas/HomePanel"));
    // The player is told it is a demo, and how to take over, for as long as it plays.
    auto* title = engine::SceneObject::Find("AttractDemo/DemoBanner/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::Text>()->text, "演示");
    EXPECT_TRUE(Shown("AttractDemo/DemoBanner/Hint"));
    // What a touch or a key does (the gestures below): back to the home screen.
    EXPECT_EQ(engine::SceneObject::Find("AttractDemo/DemoBanner/Hint")
                  ->GetComponent<engine::Text>()
                  ->text,
              "点击屏幕或按任意键回到主页");
}

TEST_P(AttractModeGestures, InputBeforeTheTwentySecondsPutsTheDemoOff) {
    run.RunFor(15.0);
    GetParam().touch();
    run.Frame();
    GetParam().letGo();
    run.Frame();
    run.RunFor(kIdle - 0.1);
    EXPECT_FALSE(DemoRunning());
    EXPECT_TRUE(run.RunUntil(DemoRunning, 0.2));
}

TEST_P(AttractModeGestures, PlayerInputEndsTheDemoAndPutsTheProgressBack) {
    const std::string store = StoreBytes();
    const int best = Brevant::Utils::GetBestScore();
    const int balance = CurrencyController::GetBalance();
    const float speed = Pipe::MOVE_SPEED;
    PlayADemoPastTheBest();
    // The demo really did change them.
    ASSERT_GT(Pipe::MOVE_SPEED, speed);
    ASSERT_GT(Brevant::Utils::GetBestScore(), best);
    ASSERT_GT(CurrencyController::GetBalance(), balance);

    GetParam().touch();
    run.Frame();
    EXPECT_TRUE(Logged("attract mode: demo ended by the player"));
    EXPECT_TRUE(OnFreshHomeScreen());
    EXPECT_EQ(StoreBytes(), store);
    EXPECT_EQ(Pipe::MOVE_SPEED, speed);

    GetParam().letGo();
    run.RunFor(1.0);
    // The fresh home screen has started on the player's own progress.
    EXPECT_TRUE(OnFreshHomeScreen());
    EXPECT_EQ(StoreBytes(), store);
    EXPECT_EQ(Brevant::Utils::GetBestScore(), best);
    EXPECT_EQ(CurrencyController::GetBalance(), balance);
    // The next demo waits for another twenty untouched seconds.
    run.RunFor(kIdle - 1.1);
    EXPECT_FALSE(DemoRunning());
    EXPECT_TRUE(run.RunUntil(DemoRunning, 0.2));
}

INSTANTIATE_TEST_SUITE_P(Devices, AttractModeGestures, testing::ValuesIn(kGestures), GestureName);

TEST_F(AttractModeTest, TheBotLetsGoOfItsKeysWhenTheDemoEnds) {
    IdleIntoADemo();
    ASSERT_TRUE(run.RunUntil([] { return Input::GetAxisRaw("Horizontal") != 0; }, 10.0));
    Input::AddScroll(1);
    Input::NotePlayerActivity();
    run.Frame();
    EXPECT_FALSE(DemoRunning());
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

// A tap on a control during the demo, and one that lifts where the play button of the fresh
// home screen will be.
class AttractModeTaps : public AttractModeTest, public testing::WithParamInterface<const char*> {};

TEST_P(AttractModeTaps, TheTapThatEndsADemoClicksNothing) {
    IdleIntoADemo();
    run.RunFor(1.0);
    Tap(CentreOf(GetParam()));
    run.RunFor(1.0);
    EXPECT_TRUE(OnFreshHomeScreen());
    EXPECT_FALSE(Logged("暂停游戏"));
    EXPECT_FALSE(Shown("Canvas/Dialogs/PauseDialog"));
}

INSTANTIATE_TEST_SUITE_P(Controls, AttractModeTaps,
                         testing::Values("PlayPanel/PauseButton", "HomePanel/PlayButton"));

TEST_F(AttractModeTest, ADemoNeverAsksForARewardedVideo) {
    // A Java side with a video ready: the bot of --autoplay would revive here. The default
    // interface answers requests; the flag stands for the Java side.
    U8SDKInterface::Instance();
    SetJavaSideReady(true);
    IdleIntoADemo();
    Crash();
    ASSERT_TRUE(Shown("Canvas/ContinuePanel/Card/ReviveButton"));
    ASSERT_TRUE(run.RunUntil([this] { return Game().IsPlaying(); }, 6.0));
    EXPECT_TRUE(DemoRunning());
    EXPECT_EQ(U8SDKInterface::Instance()->OnRewardVideo, nullptr);
    EXPECT_FALSE(Logged("显示激励视频"));
}

TEST_F(AttractModeTest, AfterACrashTheDemoGoesHomeBeforeTheCountdownBringsAnInterstitial) {
    const std::string store = StoreBytes();
    IdleIntoADemo();
    Crash();
    ASSERT_TRUE(run.RunUntil([this] { return Shown("Canvas/HomePanel"); }, 3.0));
    EXPECT_FALSE(Logged("显示插屏视频"));
    EXPECT_TRUE(DemoRunning());
    // Still the demo's own progress until the player comes back.
    EXPECT_NE(StoreBytes(), store);
    ASSERT_TRUE(run.RunUntil([this] { return Game().IsPlaying(); }, 2.0));
    run.RunFor(5.0);
    EXPECT_FALSE(Logged("显示插屏视频"));
}

TEST_F(AttractModeTest, APanelOverTheHomeScreenIsNotIdle) {
    Click("Canvas/HomePanel/ShopButton");
    run.RunFor(kIdle + 5.0);
    EXPECT_FALSE(DemoRunning());
    Click("Canvas/ShopPanel/Card/CloseButton");
    run.RunFor(kIdle - 0.1);
    EXPECT_FALSE(DemoRunning());
    EXPECT_TRUE(run.RunUntil(DemoRunning, 0.2));
}

TEST_F(AttractModeTest, QuittingDuringADemoKeepsThePlayersProgress) {
    const int best = Brevant::Utils::GetBestScore();
    const int balance = CurrencyController::GetBalance();
    const float speed = Pipe::MOVE_SPEED;
    PlayADemoPastTheBest();
    ASSERT_GT(Brevant::Utils::GetBestScore(), best);
    engine::Engine::Quit();
    EXPECT_EQ(Brevant::Utils::GetBestScore(), best);
    EXPECT_EQ(CurrencyController::GetBalance(), balance);
    EXPECT_EQ(Pipe::MOVE_SPEED, speed);
}

}  // namespace
