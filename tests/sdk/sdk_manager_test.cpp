/*
 * Checks the facade that game code uses for adverts, login and exit, and above all its timing.
 * Tests set flags on a recording Java host, call the facade, move a controlled clock forward by
 * frames and compare what the host was asked. Pacing depends on state shared outside the facade:
 * the static fields of TimerTool, the login flags of U8SDKCallback and the loaded game
 * configuration. These have to be in place before the facade is created and the first call is
 * made.
 */
#include "sdk/sdk_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flavour/game_config.h"
#include "platform/application.h"
#include "platform/input.h"
#include "sdk/u8sdk_callback.h"
#include "shell/client_event_manager.h"
#include "tests/java/log_capture.h"
#include "tests/sdk/recording_host_fixture.h"

namespace {

using pipeball::testing::kInters;
using pipeball::testing::kLogin;
using pipeball::testing::TakeHostRecords;

// Starts each test with a facade that has already run one frame and a host with no records.
class SDKManagerTest : public pipeball::testing::RecordingHostTest {
  protected:
    void SetUp() override {
        RecordingHostTest::SetUp();
        // These are static fields, so values left by one test would otherwise carry into the next
        // and change which advert it sees.
        TimerTool::IsHaveShowSplash = false;
        TimerTool::IsFirstShowInters = true;
        TimerTool::LastDateTime.reset();
        // Has to come before Instance, which reads the configuration and throws when there is
        // none.
        GameConfig::LoadShipped();  // the pacing
        facade = SDKManager::Instance();
        FrameAfter(0.01);  // the facade starts and takes its first clock reading
        TakeHostRecords();
    }

    // Pauses and resumes with no frame in between, so what the host records straight afterwards
    // comes from the pause handling itself.
    void Resume() {
        engine::Application::SetPaused(true);
        engine::Application::SetPaused(false);
    }

    SDKManager* facade = nullptr;
};

// The frames add up to 0.4, 0.8 and 1.1 seconds, so the third is the first to pass the one-second
// mark. The flag is asked at that moment, not when ShowInters is called, and the later frame shows
// that the request is not repeated.
TEST_F(SDKManagerTest, PacedInterstitialIsDecidedOnceASecondOfRealTimeHasPassed) {
    SetFlag("getIntersFlag", true);
    facade->ShowInters();
    FrameAfter(0.4);
    FrameAfter(0.4);
    EXPECT_EQ(TakeHostRecords(), "");
    FrameAfter(0.3);
    EXPECT_EQ(TakeHostRecords(), "getIntersFlag\n" + kInters);
    FrameAfter(2.0);
    EXPECT_EQ(TakeHostRecords(), "");
}

// The second ShowInters comes at 0.8 seconds. Were the wait not restarted, the next frame would
// reach 1.2 seconds and show the advert; instead it comes at 1.1 seconds after the second call,
// and once, not twice.
TEST_F(SDKManagerTest, AskingAgainWhilePendingRestartsTheSecond) {
    SetFlag("getIntersFlag", true);
    facade->ShowInters();
    FrameAfter(0.4);
    FrameAfter(0.4);
    facade->ShowInters();
    FrameAfter(0.4);
    FrameAfter(0.4);
    EXPECT_EQ(TakeHostRecords(), "");
    FrameAfter(0.3);
    EXPECT_EQ(TakeHostRecords(), "getIntersFlag\n" + kInters);
}

// The host says no at the one-second mark. Turning the flag on afterwards must change nothing,
// since the request was dropped and is not kept for a later try.
TEST_F(SDKManagerTest, InterstitialNotReadyInTimeIsDroppedForGood) {
    facade->ShowInters();
    FrameAfter(1.0);
    EXPECT_EQ(TakeHostRecords(), "getIntersFlag");
    SetFlag("getIntersFlag", true);
    FrameAfter(1.0);
    FrameAfter(1.0);
    EXPECT_EQ(TakeHostRecords(), "");
}

// One frame of 30 seconds is enough to end the wait: the step is not capped.
TEST_F(SDKManagerTest, StalledFrameCountsInFull) {
    SetFlag("getIntersFlag", true);
    facade->ShowInters();
    FrameAfter(30.0);
    EXPECT_EQ(TakeHostRecords(), "getIntersFlag\n" + kInters);
}

// A facade made at 50 seconds has no earlier clock reading, so its first frame counts about 50
// seconds as elapsed and ends the one-second wait at once. The fixture avoids this by running a
// frame before each test.
TEST_F(SDKManagerTest, FirstFrameOfANewFacadeMeasuresFromTheClocksZero) {
    engine::Engine::Reset();
    GameConfig::LoadShipped();  // the pacing, which the reset forgot
    engine::SceneManager::Register(0, "Empty", [](engine::Scene&) {});
    engine::SceneManager::LoadNow(0);
    runner.Clock().Advance(50.0);
    SDKManager* late = SDKManager::Instance();
    SetFlag("getIntersFlag", true);
    late->ShowInters();
    FrameAfter(0.01);
    EXPECT_EQ(TakeHostRecords(), "getIntersFlag\n" + kInters);
}

// Timed from the last splash: at 9.9 seconds an interstitial takes its place, at 10.0 the splash
// is allowed again. The interstitial at 9.9 does not restart the interval, or the third call would
// be refused. The substitute is asked for at once, without the one-second wait.
TEST_F(SDKManagerTest, SplashAtMostEveryTenSecondsWithAnInterstitialInstead) {
    SetFlag("getIntersFlag", true);
    const std::string splash = R"(ReciveMessageFromPlovar(11, ""))";
    facade->ShowSplash();
    EXPECT_EQ(TakeHostRecords(), splash);
    runner.Clock().Advance(9.9);
    facade->ShowSplash();
    EXPECT_EQ(TakeHostRecords(), "getIntersFlag\n" + kInters);
    runner.Clock().Advance(0.1);
    facade->ShowSplash();
    EXPECT_EQ(TakeHostRecords(), splash);
    facade->ShowSplash();
    EXPECT_EQ(TakeHostRecords(), "getIntersFlag\n" + kInters);
}

// With the wall clock set back, the time since the last splash is negative. That is below the
// interval, so the splash is held back and an interstitial is shown instead.
TEST_F(SDKManagerTest, SplashClockSetBackCountsAsRecent) {
    SetFlag("getIntersFlag", true);
    facade->ShowSplash();
    TakeHostRecords();
    runner.Clock().ShiftWallClock(-3600.0 * 1000);
    EXPECT_LT(TimerTool::GetSpawn(), 0);
    facade->ShowSplash();
    EXPECT_EQ(TakeHostRecords(), "getIntersFlag\n" + kInters);
}

// Notes the host's records at the moment ReturnGame is raised.
class ReturnGameWitness : public IClientEventListener {
  public:
    // Draining the host here splits its records in two: what came before the event lands in
    // `seen`, what came after is left for the test to read.
    void OnClientEventHandler(ClientEventType, const std::vector<std::any>&) override {
        seen.push_back(TakeHostRecords());
    }
    std::vector<std::string> seen;
};

// While no video is ready, the facade asks the flag and stops: no event and no request. Once it is
// ready, the witness sees just the flag question, which shows that the event comes before message
// 5 is sent.
TEST_F(SDKManagerTest, RewardedVideoRaisesReturnGameBeforeTheRequest) {
    ReturnGameWitness witness;
    auto& events = *GlobalObject<ClientEventManager>::Instance();
    events.RegisterClientEventListener(ClientEventType::ReturnGame, &witness);

    facade->ShowReward();
    EXPECT_TRUE(witness.seen.empty());
    EXPECT_EQ(TakeHostRecords(), "getVideoFlag");

    SetFlag("getVideoFlag", true);
    facade->ShowReward();
    EXPECT_EQ(witness.seen, std::vector<std::string>{"getVideoFlag"});
    EXPECT_EQ(TakeHostRecords(), R"(ReciveMessageFromPlovar(5, ""))");
    // The witness lives on this test's stack and is registered by pointer, so it has to be taken
    // out before it goes out of scope.
    events.UnRegisterClientEventListener(ClientEventType::ReturnGame, &witness);
}

// Coming back from a video is a resume too, and must not bring an interstitial on top. That
// exemption is used up by the first resume; the second one asks for an advert again.
TEST_F(SDKManagerTest, ResumeAfterARewardedVideoShowsNothingAndReArms) {
    SetFlag("getIntersFlag", true);
    SetFlag("getVideoFlag", true);
    U8SDKCallback::InitCallback()->IsLogin = true;
    facade->ShowReward();
    TakeHostRecords();
    Resume();
    EXPECT_EQ(TakeHostRecords(), "");
    EXPECT_TRUE(TimerTool::IsFirstShowInters);
    Resume();
    EXPECT_EQ(TakeHostRecords(), "getIntersFlag\n" + kInters);
}

TEST_F(SDKManagerTest, ResumeWhileALoginIsPendingRetriesItOnceAfterTwoAndAHalfSeconds) {
    SetFlag("getIntersFlag", true);
    U8SDKCallback::InitCallback()->IsShowLogin = true;
    Resume();
    runner.RunFor(0.5);
    Resume();
    runner.RunFor(2.4);
    EXPECT_EQ(TakeHostRecords(), "");
    runner.RunFor(0.2);
    EXPECT_EQ(TakeHostRecords(), kLogin);
    runner.RunFor(5.0);
    EXPECT_EQ(TakeHostRecords(), "");
    EXPECT_TRUE(U8SDKCallback::InitCallback()->IsShowLogin);
}

// The login flag is looked at when the wait ends, not just when it starts: it turns true one
// second in, and at 2.5 seconds no request goes out.
TEST_F(SDKManagerTest, LoginThatSucceedsMeanwhileIsNotRetried) {
    U8SDKCallback* receiver = U8SDKCallback::InitCallback();
    receiver->IsShowLogin = true;
    Resume();
    runner.RunFor(1.0);
    receiver->IsLogin = true;
    runner.RunFor(2.0);
    EXPECT_EQ(TakeHostRecords(), "");
}

TEST_F(SDKManagerTest, LoginWhenLoggedInIsRefused) {
    pipeball::testing::LogCapture log;
    U8SDKCallback::InitCallback()->IsLogin = true;
    facade->Login();
    EXPECT_EQ(TakeHostRecords(), "");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"[info] 玩家已经登录"});
}

// ShowInters2 asks its flag at once, with no wait, and sends nothing because the host says no.
// That accounts for the first of the two getIntersFlag lines; the second comes from IsInterFlag.
TEST_F(SDKManagerTest, PlainForwards) {
    SetFlag("getVideoFlag", true);
    facade->ShowBanner("0");
    facade->HidenBanner();
    facade->QueryGameDate("https://x.test/?id=7");
    facade->Exit();
    facade->ShowInters2();
    EXPECT_TRUE(facade->IsVideoFlag());
    EXPECT_FALSE(facade->IsInterFlag());
    EXPECT_TRUE(facade->IsAdOpen);
    EXPECT_EQ(TakeHostRecords(),
              "ReciveMessageFromPlovar(4, \"0\")\nReciveMessageFromPlovar(14, \"\")\n"
              "ReciveMessageFromPlovar(12, \"https://x.test/?id=7\")\n"
              "ReciveMessageFromPlovar(8, \"\")\ngetIntersFlag\ngetVideoFlag\ngetIntersFlag");
}

TEST_F(SDKManagerTest, BackAndHomeKeysAskTheChannelToExitOnlyOnAndroid) {
    const std::string exit = R"(ReciveMessageFromPlovar(8, ""))";
    // The second frame runs with both keys released, so a later call starts from keys that are up
    // and counts as a new press.
    auto pressBoth = [this] {
        engine::Input::SetKey(engine::Key::Back, true);
        engine::Input::SetKey(engine::Key::Home, true);
        FrameAfter(0.01);
        engine::Input::SetKey(engine::Key::Back, false);
        engine::Input::SetKey(engine::Key::Home, false);
        FrameAfter(0.01);
    };
    engine::Application::SetPlatform(engine::Platform::Android);
    pressBoth();
    EXPECT_EQ(TakeHostRecords(), exit + "\n" + exit);
    engine::Application::SetPlatform(engine::Platform::Desktop);
    pressBoth();
    EXPECT_EQ(TakeHostRecords(), "") << "the desktop host leaves the keys alone, Java side or not";
}

// Loading a scene replaces its objects, yet the facade must stay the same component, as callers
// may keep the pointer.
TEST_F(SDKManagerTest, OneFacadeOnItsOwnObjectThatSurvivesSceneLoads) {
    EXPECT_EQ(SDKManager::Instance(), facade);
    EXPECT_EQ(facade->Object().Name(), "SDKManager");
    EXPECT_NE(engine::SceneObject::Find("OrvaneReceive"), nullptr);
    engine::SceneManager::LoadNow(0);
    EXPECT_EQ(SDKManager::Instance(), facade);
}

}  // namespace
