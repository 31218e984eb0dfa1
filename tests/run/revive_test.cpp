#include <gtest/gtest.h>

#include "platform/messages.h"
#include "platform/settings.h"
#include "sdk/timer_tool.h"
#include "sdk/u8sdk_callback.h"
#include "sdk/u8sdk_interface.h"
#include "tests/run/run_fixture.h"

using State = GameManager::GameState;

namespace {

class ReviveTest : public RunTest {
  protected:
    // A run with a score and rubies that has just crashed, its countdown running.
    void CrashedRun() {
        LoadScene();
        StartRun();
        Game().SetScore(23);
        Game().SetRuby(4);
        ASSERT_TRUE(CrashNow());
        run.RunFor(1.2);  // the countdown shows 2
    }

    // The channel SDK's answer, along the path the Java side uses.
    void VideoResult(const std::string& code) {
        U8SDKCallback::InitCallback();
        engine::Messages::Post(U8SDKCallback::kObjectName, U8SDKCallback::kReceiveMethod,
                               R"({"type":7,"msg":")" + code + R"("})");
        run.Frame();
    }
};

TEST_F(ReviveTest, RewardedVideoRevivesTheBallBlinkingAndTheRunGoesOnWithItsScore) {
    CrashedRun();
    TimerTool::IsFirstShowInters = true;
    Game().ResurrectionPlay();
    EXPECT_TRUE(Logged("显示激励视频"));
    EXPECT_FALSE(TimerTool::IsFirstShowInters) << "ReturnGame went out before the video";
    EXPECT_FALSE(Countdown().IsRunning());
    EXPECT_TRUE(U8SDKInterface::Instance()->OnRewardVideo != nullptr);

    VideoResult("1");
    EXPECT_TRUE(Ball().Object().ActiveSelf());
    EXPECT_TRUE(Ball().IsSuper());
    EXPECT_FALSE(Game().continuePanel->ActiveSelf());
    EXPECT_FALSE(Game().gameoverPanel->ActiveSelf());
    EXPECT_TRUE(Game().playPanel->ActiveSelf());
    EXPECT_EQ(Game().State(), State::PAUSED);
    run.RunFor(0.55);
    EXPECT_EQ(Game().State(), State::PLAYING);
    EXPECT_EQ(Game().Score(), 23);
    EXPECT_EQ(Game().Ruby(), 4);

    // Invulnerable until five seconds after the revive.
    engine::SceneObject& piece = PutBrickOnBall();
    Steps(2);
    EXPECT_TRUE(Game().IsPlaying());
    engine::SceneObject::Destroy(&piece);
    run.RunFor(4.0);
    EXPECT_TRUE(Ball().IsSuper());
    run.RunFor(0.5);
    EXPECT_FALSE(Ball().IsSuper());
}

TEST_F(ReviveTest, VideoWithoutTheRewardRestartsTheCountdownWhereItStopped) {
    CrashedRun();
    Game().ResurrectionPlay();
    // Without a Java side the request is answered at once; drop that answer, as if a video were
    // playing, and send the result later.
    engine::Messages::Clear();
    run.RunFor(3.0);  // the video plays; the stopped countdown shows what it stopped at
    EXPECT_EQ(Countdown().timeValue, 1) << "the waiting step applied its change, then stopped";
    engine::Settings::SetInt("ResurrectionCount", 4);

    VideoResult("0");
    EXPECT_EQ(engine::Settings::GetInt("ResurrectionCount"), 1);
    EXPECT_TRUE(Countdown().IsRunning());
    EXPECT_FALSE(Ball().Object().ActiveSelf());
    EXPECT_TRUE(Game().continuePanel->ActiveSelf());
    ASSERT_TRUE(run.RunUntil([this] { return !Countdown().IsRunning(); }, 2.5));
    EXPECT_EQ(CountLogged("游戏结束"), 2) << "it ran out and ended the run";
}

TEST_F(ReviveTest, TestBuildRevivesWithoutAVideo) {
    testBuild = true;
    CrashedRun();
    Game().ResurrectionPlay();
    EXPECT_FALSE(Logged("显示激励视频"));
    EXPECT_TRUE(Ball().IsSuper());
    EXPECT_FALSE(Game().continuePanel->ActiveSelf());
    run.RunFor(0.55);
    EXPECT_EQ(Game().State(), State::PLAYING);
    EXPECT_EQ(Game().Score(), 23);
}

TEST_F(ReviveTest, ResultArrivingAfterGoingHomeFindsNoControllerAndChangesNothing) {
    CrashedRun();
    Game().ResurrectionPlay();
    Game().BackHome();
    run.Frames(2);
    ASSERT_EQ(Game().State(), State::READY);

    VideoResult("1");
    EXPECT_EQ(Game().State(), State::READY);
    EXPECT_FALSE(Ball().IsSuper());
    EXPECT_TRUE(Game().homePanel->ActiveSelf());
    EXPECT_TRUE(errors.empty());
}

// The offer is heard as well as seen: a tick for each second it shows, then the end of the run
// when it runs out; each is a cue, which the music steps back for.
TEST_F(ReviveTest, TheOfferTicksEachSecondAndItsEndIsACue) {
    CrashedRun();
    EXPECT_EQ(AudibleClips(), (std::vector<std::string>{"break", "tick", "tick"}));
    run.RunFor(3.0);
    EXPECT_EQ(AudibleClips(),
              (std::vector<std::string>{"break", "tick", "tick", "tick", "tick", "game_over"}));
    for (const auto& played : run.Audio().History()) {
        EXPECT_EQ(played.cue, played.clip != "break") << played.clip;
    }
}

TEST_F(ReviveTest, ARevivedRunIsHeardComingBack) {
    CrashedRun();
    Game().ResurrectionPlay();
    VideoResult("1");
    ASSERT_TRUE(Ball().Object().ActiveSelf());
    EXPECT_EQ(AudibleClips().back(), "revive");
    EXPECT_TRUE(run.Audio().History().back().cue);
}

}  // namespace
