#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "sdk/java_side.h"
#include "sdk/sdk_manager.h"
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
    // Without a Java side the request is answered at once; drop that answer: this video rewards.
    engine::Messages::Clear();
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

// A video given up on: the countdown ran out and the player replayed. The video's reward
// arriving now finds no offer: the new run does not take it for a revive, which would start it
// before the replay's delay is over.
TEST_F(ReviveTest, AResultAfterAReplayLeavesTheNewRunAlone) {
    CrashedRun();
    Game().ResurrectionPlay();
    engine::Messages::Clear();  // the video plays and never answers
    engine::Application::SetPaused(true);
    run.Frame();
    engine::Application::SetPaused(false);
    ASSERT_TRUE(run.RunUntil([this] { return Countdown().IsRunning(); }, 3.0));
    ASSERT_TRUE(run.RunUntil([this] { return !Countdown().IsRunning(); }, 3.0));
    Game().RePlayGame();

    VideoResult("1");
    run.RunFor(0.6);
    EXPECT_EQ(Game().State(), State::PAUSED);
    run.RunFor(1.0);
    EXPECT_EQ(Game().State(), State::PLAYING);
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
    engine::Messages::Clear();  // the video rewards, as the Java side answers it
    VideoResult("1");
    ASSERT_TRUE(Ball().Object().ActiveSelf());
    EXPECT_EQ(AudibleClips().back(), "revive");
    EXPECT_TRUE(run.Audio().History().back().cue);
}

}  // namespace

// The Java side still starting: asked whether a video is ready, the revive does not hold up the
// frame and does not take the offer for one without a video; it says that it waits, with its
// countdown held, and asks for the video once the Java side's start has ended.
TEST_F(ReviveTest, AReviveAskedWhileTheJavaSideStartsWaitsForItsAnswer) {
    CrashedRun();
    SetJavaSideStarting();
    U8SDKInterface::Forget();
    Game().ResurrectionPlay();
    run.RunFor(3.0);
    EXPECT_FALSE(Logged("显示激励视频"));
    EXPECT_FALSE(Countdown().IsRunning());
    EXPECT_TRUE(Game().continuePanel->ActiveSelf());
    EXPECT_EQ(Game().State(), State::PAUSED);

    // No Java side after all: the default side has a video, and answers it without a reward.
    SetJavaSideReady(false);
    U8SDKInterface::CatchUpWithJavaSide();
    EXPECT_TRUE(Logged("显示激励视频"));
    run.Frame();
    EXPECT_TRUE(Countdown().IsRunning());
    EXPECT_TRUE(Game().continuePanel->ActiveSelf());
}
