/*
 * Takes GameManager through the player's path, from the home screen into a run, a pause, a crash,
 * and then on by revive, continue, replay or going home. After each move the tests compare its
 * state with the panels, stored settings, ruby balance, log lines and sounds. LoadScene builds a
 * new scene over the settings already stored, so values meant for the start are stored before it,
 * and a second LoadScene stands for opening the app again. StartRun needs a loaded scene, and
 * CrashNow a run in progress. Replay, revive and continue go back to play only after a delay, so
 * those tests let time pass to either side of it.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/application.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/mesh_renderer.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "progress/currency_controller.h"
#include "progress/utils.h"
#include "run/burst.h"
#include "shell/client_event_manager.h"
#include "shell/dialog_controller.h"
#include "tests/run/run_fixture.h"

using Brevant::Utils;
using State = GameManager::GameState;

namespace {

// Notes every typed client event it hears.
class EventRecorder : public IClientEventListener {
  public:
    // Registers for two event types only, so heard says nothing about others. A test makes its
    // recorder before the action it watches; what was sent earlier is not in the list.
    EventRecorder() {
        for (auto type : {ClientEventType::HidenSetingBtn, ClientEventType::ShowSettingBtn}) {
            GlobalObject<ClientEventManager>::Instance()->RegisterClientEventListener(type, this);
        }
    }
    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override {
        // Kept in order of arrival with repeats, so a comparison with a list also fails on an
        // event sent twice.
        heard.push_back(type);
        EXPECT_TRUE(param.empty());
    }
    std::vector<ClientEventType> heard;
};

TEST_F(RunTest, SceneStartsReadyWithSixSegmentsAndTheControlsHidden) {
    LoadScene();
    EXPECT_EQ(Game().State(), State::READY);
    EXPECT_FALSE(Game().IsPlaying());
    EXPECT_FALSE(Game().EvaluationPanel->ActiveSelf());
    EXPECT_FALSE(Game().leaderboardBtn->ActiveSelf());
    EXPECT_FALSE(Game().rateBtn->ActiveSelf());

    std::vector<float> zs;
    for (engine::Transform* segment : Game().pipeRegion->GetTransform().Children()) {
        zs.push_back(segment->LocalPosition().z);
        auto* child = segment->Find("ChildPipe");
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->Object().GetComponent<engine::MeshRenderer>()->SharedMaterial(),
                  Game().PipeMaterials[0]);
    }
    // The segments are 20 apart and their order as children is their order along the track, with
    // the first one lying behind the origin.
    EXPECT_EQ(zs, (std::vector<float>{-20, 0, 20, 40, 60, 80}));
    // Nothing moves on the home screen.
    run.Frames(30);
    EXPECT_EQ(Game().pipeRegion->GetTransform().Children().front()->LocalPosition().z, -20);
    EXPECT_TRUE(Spawned().empty());
}

TEST_F(RunTest, StoredBackgroundPaintsTubeAndCamera) {
    // Stored before the scene is loaded, because the tube and camera are painted as it starts.
    Utils::SetCurrBg(2);
    LoadScene();
    EXPECT_EQ(engine::Camera::Main()->backgroundColor, Game().PipeColors[2]);
    auto* child = Game().pipeRegion->GetTransform().Children()[3]->Find("ChildPipe");
    EXPECT_EQ(child->Object().GetComponent<engine::MeshRenderer>()->SharedMaterial(),
              Game().PipeMaterials[2]);
    EXPECT_EQ(Utils::GetSelectBgIndex(), 2);
}

TEST_F(RunTest, RandomBackgroundWithOnlyTheFirstOwnedIsAlwaysTheFirst) {
    Utils::SetIsRandomBG(true);
    Utils::SetBgCount(3);
    // Two is stored first, so the zero read back can only come from the draw at load, which also
    // writes its result to the stored background.
    Utils::SetCurrBg(2);
    LoadScene();
    EXPECT_EQ(Utils::GetCurrBg(), 0);
    EXPECT_EQ(engine::Camera::Main()->backgroundColor, Game().PipeColors[0]);
}

TEST_F(RunTest, RandomBackgroundDrawsOnlyOwnedOnes) {
    Utils::SetIsRandomBG(true);
    Utils::SetBgCount(3);
    // Background 0 is owned from the start, so with 2 bought only 1 is still missing and must not
    // be drawn.
    Utils::SetBuyedBg(2);
    std::set<int> drawn;
    // Each load draws once. If both are equally likely, twelve draws miss one of them about once
    // in two thousand tries, and the fixed seeds make the outcome the same on every run.
    for (int seed = 1; seed <= 12; ++seed) {
        engine::Random::Seed(seed);
        LoadScene();
        drawn.insert(Utils::GetCurrBg());
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 2}));
}

TEST_F(RunTest, StartGameStartsTheRunFromTheHomeScreen) {
    // Rubies carried over from an earlier run; StartGame takes them as the new run's count instead
    // of starting from zero.
    engine::Settings::SetInt("RePlayRuby", 4);
    LoadScene();
    EventRecorder events;
    StartRun();

    EXPECT_EQ(Game().State(), State::PLAYING);
    EXPECT_TRUE(Game().IsPlaying());
    EXPECT_EQ(Game().Score(), 0);
    EXPECT_EQ(Game().Ruby(), 4);
    EXPECT_EQ(Game().rubyTxt->GetText(), "4");
    EXPECT_EQ(Game().scoreTxt->GetText(), "0");
    EXPECT_FALSE(Game().homePanel->ActiveSelf());
    EXPECT_TRUE(Game().playPanel->ActiveSelf());
    EXPECT_EQ(engine::Settings::GetInt("ResurrectionCount"), 1);
    EXPECT_EQ(events.heard, (std::vector<ClientEventType>{ClientEventType::HidenSetingBtn}));
    EXPECT_TRUE(Logged("显示Banner:0"));
}

TEST_F(RunTest, PauseStopsTheTrackAndResumeGoesOn) {
    LoadScene();
    StartRun(10);
    Game().PauseGame();
    EXPECT_EQ(Game().State(), State::PAUSED);
    EXPECT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Pause));
    EXPECT_TRUE(Logged("暂停游戏"));
    // The track moves towards lower z, so an equal value after thirty frames means it stood still
    // and a smaller one after the resume means it moves again.
    const float z = Game().pipeRegion->GetTransform().Children()[1]->LocalPosition().z;
    run.Frames(30);
    EXPECT_EQ(Game().pipeRegion->GetTransform().Children()[1]->LocalPosition().z, z);

    Game().ResumeGame();
    EXPECT_FALSE(DialogController::instance->IsDialogShowing(DialogType::Pause));
    run.Frames(3);
    EXPECT_LT(Game().pipeRegion->GetTransform().Children()[1]->LocalPosition().z, z);
    // One click for the pause and one for the resume.
    EXPECT_EQ(AudibleClips(), (std::vector<std::string>{"click", "click"}));
}

TEST_F(RunTest, CrashShowsGameOverAndTheContinueOffer) {
    LoadScene();
    StartRun(5);
    Game().SetRuby(3);
    Game().SetScore(12);
    ASSERT_TRUE(CrashNow());

    // A crash has no state of its own here: the run counts as PAUSED, and the panels tell it from
    // a pause by the player.
    EXPECT_EQ(Game().State(), State::PAUSED);
    EXPECT_FALSE(Ball().Object().ActiveSelf());
    EXPECT_TRUE(Game().gameoverPanel->ActiveSelf());
    EXPECT_TRUE(Game().continuePanel->ActiveSelf());
    EXPECT_FALSE(Game().playPanel->ActiveSelf());
    EXPECT_EQ(Game().gameOverScoreTxt->GetText(), "12");
    EXPECT_EQ(Game().gameOverBestTxt->GetText(), "最高分 12");
    // The rubies are stored for the next run and at the same time credited to the balance, so
    // later runs must not credit them a second time.
    EXPECT_EQ(engine::Settings::GetInt("RePlayRuby"), 3);
    EXPECT_TRUE(Logged("死亡次数： 0"));
    EXPECT_TRUE(Logged("游戏结束"));
    EXPECT_EQ(CurrencyController::GetBalance(), 3);
    EXPECT_TRUE(Countdown().IsRunning());
    // The way back stays hidden while the countdown runs and appears when it has run out.
    EXPECT_FALSE(Countdown().mBtnBack->ActiveSelf());
    // The crash, and the countdown's first tick.
    EXPECT_EQ(AudibleClips(), (std::vector<std::string>{"break", "tick"}));
    EXPECT_EQ(Fragments::LiveCount(), 15);
}

struct BestCase {
    int best;
    int score;
    bool newBest;
    int storedBest;
};

class BestScoreTest : public RunTest, public ::testing::WithParamInterface<BestCase> {};

// GameOver is called directly, without a crash, and the stored best score must follow from the
// score alone. A best of 20 stays at 20 for a score of 20 and becomes 21 for 21; a first run that
// ends at 0 is no new best either.
TEST_P(BestScoreTest, OnlyAHigherScoreIsANewBest) {
    const BestCase c = GetParam();
    Utils::SetBestScore(c.best);
    LoadScene();
    StartRun();
    Game().SetScore(c.score);
    Game().GameOver(false);
    EXPECT_EQ(Game().newBest->ActiveSelf(), c.newBest);
    EXPECT_EQ(Utils::GetBestScore(), c.storedBest);
    EXPECT_EQ(Game().gameOverBestTxt->GetText(), "最高分 " + std::to_string(c.storedBest));
}

INSTANTIATE_TEST_SUITE_P(Ties, BestScoreTest,
                         ::testing::Values(BestCase{20, 20, false, 20}, BestCase{20, 21, true, 21},
                                           BestCase{20, 19, false, 20}, BestCase{0, 0, false, 0}));

TEST_F(RunTest, CrashThenTimeOutCreditsTheRunsRubiesOnce) {
    LoadScene();
    StartRun();
    Game().SetRuby(5);
    ASSERT_TRUE(CrashNow());
    ASSERT_EQ(CurrencyController::GetBalance(), 5);

    ASSERT_TRUE(run.RunUntil([this] { return !Countdown().IsRunning(); }, 5.0));
    // The game-over line is logged at the crash and again when the countdown runs out. The rubies
    // must be credited the first time only: 5, not 10.
    EXPECT_EQ(CountLogged("游戏结束"), 2);
    EXPECT_TRUE(Countdown().mBtnBack->ActiveSelf());
    EXPECT_TRUE(Countdown().mBtnReplay->ActiveSelf());
    EXPECT_EQ(CurrencyController::GetBalance(), 5);
}

TEST_F(RunTest, RevivedRunThatCrashesAgainCreditsOnlyItsNewRubies) {
    testBuild = true;
    LoadScene();
    StartRun();
    Game().SetRuby(5);
    ASSERT_TRUE(CrashNow());
    Game().ResurrectionPlay();
    run.RunFor(6);
    // The revived run keeps its 5 rubies and gains 2. The first crash has credited 5 already, so
    // the second may add only 2, for a balance of 7 and not 12.
    Game().SetRuby(Game().Ruby() + 2);
    ASSERT_TRUE(CrashNow());
    EXPECT_EQ(CurrencyController::GetBalance(), 7);
}

TEST_F(RunTest, RubiesCarriedOverFromACrashAreNotCreditedAgain) {
    LoadScene();
    StartRun();
    Game().SetRuby(5);
    ASSERT_TRUE(CrashNow());
    // The app is closed on the game-over screen and opened again.
    LoadScene();
    StartRun();
    EXPECT_EQ(Game().Ruby(), 5);
    // One more than the 5 carried over. Only that one is new, so the balance goes from 5 to 6, not
    // to 11.
    Game().SetRuby(6);
    ASSERT_TRUE(CrashNow());
    EXPECT_EQ(CurrencyController::GetBalance(), 6);
}

TEST_F(RunTest, ContinueGameRemovesWhatIsCloserThanThirty) {
    LoadScene();
    StartRun();
    ASSERT_TRUE(CrashNow());
    // Clears what the spawner left, so that only the two bricks placed below are on the track.
    for (engine::SceneObject* child : Spawned()) engine::SceneObject::Destroy(child);
    run.Frame();
    // The two bricks stand on either side of the limit: 29.9 is removed and exactly 30 stays.
    Brick& near = PlaceBrick(29.9f);
    Brick& far = PlaceBrick(30.0f);
    engine::Ref<Brick> nearRef(&near), farRef(&far);

    Game().ContinueGame();
    // The near brick is gone when ContinueGame returns, with no frame in between, so its reference
    // must not be used from here on.
    EXPECT_FALSE(nearRef);
    EXPECT_TRUE(farRef);
    EXPECT_TRUE(Ball().Object().ActiveSelf());
    EXPECT_EQ(Game().State(), State::PAUSED);
    // The switch is due after 0.5 seconds: at 0.45 the run still waits, and at 0.55 it is playing.
    run.RunFor(0.45);
    EXPECT_EQ(Game().State(), State::PAUSED);
    run.RunFor(0.1);
    EXPECT_EQ(Game().State(), State::PLAYING);
    EXPECT_FALSE(Ball().IsSuper());
}

TEST_F(RunTest, ReplayStartsAFreshScoreAfterOneAndAHalfSeconds) {
    LoadScene();
    StartRun();
    Game().SetScore(9);
    Game().SetRuby(2);
    ASSERT_TRUE(CrashNow());
    // The speed is static and so outlives a single run. It is read after the crash to show that
    // the replay puts the same one back.
    const float speed = Pipe::MOVE_SPEED;

    Game().RePlayGame();
    // Score and rubies are reset at once, while the run itself stays PAUSED until the delay is
    // over.
    EXPECT_EQ(Game().Score(), 0);
    EXPECT_EQ(Game().Ruby(), 0);
    EXPECT_TRUE(Ball().IsSuper());
    EXPECT_TRUE(Ball().Object().ActiveSelf());
    EXPECT_TRUE(Game().playPanel->ActiveSelf());
    EXPECT_FALSE(Game().continuePanel->ActiveSelf());
    EXPECT_TRUE(Logged("重来"));
    // The stored rubies are still those of the crash, although the new run counts from zero.
    EXPECT_EQ(engine::Settings::GetInt("RePlayRuby"), 2);
    run.RunFor(1.45);
    EXPECT_EQ(Game().State(), State::PAUSED);
    run.RunFor(0.1);
    EXPECT_EQ(Game().State(), State::PLAYING);
    EXPECT_EQ(Pipe::MOVE_SPEED, speed);
}

// The delayed switches back to play after a replay (1.5 s) and a revive or continue (0.5 s),
// with the pause screen up when they come due: the run stays paused until the player resumes.
TEST_F(RunTest, ASwitchBackToPlayThatComesDueWhilePausedLeavesTheRunPaused) {
    testBuild = true;  // a revive without a video
    struct Case {
        const char* name;
        void (GameManager::*operation)();
        double due;
    };
    for (const Case& c : {Case{"replay", &GameManager::RePlayGame, 1.5},
                          Case{"revive", &GameManager::ResurrectionPlay, 0.5},
                          Case{"continue", &GameManager::ContinueGame, 0.5}}) {
        SCOPED_TRACE(c.name);
        LoadScene();
        StartRun();
        ASSERT_TRUE(CrashNow());
        (Game().*c.operation)();
        // Half the delay has gone when the pause screen comes up, so the switch back is still to
        // come.
        run.RunFor(c.due / 2);
        Game().PauseGame();
        // Long enough for the switch to come due under the pause screen: a replay is then at 2.75
        // seconds, well past its 1.5.
        run.RunFor(c.due + 0.5);
        EXPECT_EQ(Game().State(), State::PAUSED);
        EXPECT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Pause));
        EXPECT_FALSE(Game().IsPlaying());

        Game().ResumeGame();
        EXPECT_EQ(Game().State(), State::PLAYING);
        // Waits the whole delay again, in case a switch was only put off by the pause.
        run.RunFor(c.due + 0.5);
        EXPECT_EQ(Game().State(), State::PLAYING) << "resumed, and nothing switches it back";
    }
}

// Focus lost, minimised, the phone's home key: the run waits under the pause screen, and
// coming back leaves it there until the player resumes.
TEST_F(RunTest, ARunInProgressPausesWhenTheAppGoesToTheBackground) {
    LoadScene();
    engine::Application::SetPaused(true);  // on the home screen: nothing to pause
    engine::Application::SetPaused(false);
    EXPECT_EQ(Game().State(), State::READY);
    EXPECT_FALSE(Logged("暂停游戏"));

    StartRun(10);
    const float z = Game().pipeRegion->GetTransform().Children()[1]->LocalPosition().z;
    engine::Application::SetPaused(true);
    // Frames run both while the app is away and after it is back, and the track must not move in
    // either.
    run.Frames(5);
    engine::Application::SetPaused(false);
    run.Frames(30);
    EXPECT_EQ(Game().State(), State::PAUSED);
    EXPECT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Pause));
    EXPECT_EQ(Game().pipeRegion->GetTransform().Children()[1]->LocalPosition().z, z);
    // Logged once, so coming back does not pause the run a second time.
    EXPECT_EQ(CountLogged("暂停游戏"), 1);

    // Already paused by the player: going away again changes nothing.
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(CountLogged("暂停游戏"), 1);
    Game().ResumeGame();
    run.Frames(3);
    EXPECT_LT(Game().pipeRegion->GetTransform().Children()[1]->LocalPosition().z, z);

    // In the moment after a replay, before the run goes on by itself.
    ASSERT_TRUE(CrashNow());
    Game().RePlayGame();
    run.RunFor(0.5);
    // The state is already PAUSED here, yet the pause screen has to come up, so the state alone
    // cannot decide that there is nothing to pause.
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    // With the 0.5 before it this makes 2 seconds, past the 1.5 at which the replay would have
    // gone on.
    run.RunFor(1.5);
    EXPECT_EQ(Game().State(), State::PAUSED);
    EXPECT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Pause));
}

TEST_F(RunTest, GoingHomeReloadsTheSceneReadyAndClearsTheCarriedRubies) {
    LoadScene();
    StartRun();
    Game().SetRuby(3);
    ASSERT_TRUE(CrashNow());
    // Kept only to compare addresses; after the reload it must not be followed.
    GameManager* before = &Game();
    Game().BackHome();
    // With -1 as the default, a missing setting would not pass for a stored zero.
    EXPECT_EQ(engine::Settings::GetInt("RePlayRuby", -1), 0);
    EXPECT_TRUE(Logged("返回主界面"));
    EXPECT_EQ(GameManager::instance, before) << "the reload happens at the end of the frame";
    run.Frame();
    run.Frame();
    EXPECT_EQ(Game().State(), State::READY);
    EXPECT_TRUE(Game().homePanel->ActiveSelf());
    // Had the 3 rubies stayed stored, this run would start with them.
    Game().StartGame();
    EXPECT_EQ(Game().Ruby(), 0);
}

TEST_F(RunTest, ShopHidesAndShowsTheSettingsButton) {
    LoadScene();
    EventRecorder events;
    Game().ShowShopPanel();
    EXPECT_TRUE(Game().shopPanel->ActiveSelf());
    Game().HideShopPanel();
    EXPECT_FALSE(Game().shopPanel->ActiveSelf());
    EXPECT_EQ(events.heard, (std::vector<ClientEventType>{ClientEventType::HidenSetingBtn,
                                                          ClientEventType::ShowSettingBtn}));
}

TEST_F(RunTest, SettingsPanelOpensAndClosesWithAClick) {
    LoadScene();
    Game().ShowSettings();
    EXPECT_TRUE(Game().settingsPanel->ActiveSelf());
    Game().HideSettings();
    EXPECT_FALSE(Game().settingsPanel->ActiveSelf());
    EXPECT_EQ(AudibleClips(), (std::vector<std::string>{"click", "click"}));
}

TEST_F(RunTest, CloseButtonHidesTheEvaluationPanel) {
    LoadScene();
    Game().EvaluationPanel->SetActive(true);
    Game().EvaluationBtn->Click();
    // Only the close button hides the panel; a click on this one leaves it up.
    EXPECT_TRUE(Game().EvaluationPanel->ActiveSelf());
    Game().CloseBtn->Click();
    EXPECT_FALSE(Game().EvaluationPanel->ActiveSelf());
}

TEST_F(RunTest, QuittingResetsTheResurrectionCount) {
    LoadScene();
    // A value other than 1, so that the reset shows. It is checked right after Quit, without
    // another frame, so it must happen within that call.
    engine::Settings::SetInt("ResurrectionCount", 4);
    engine::Engine::Quit();
    EXPECT_EQ(engine::Settings::GetInt("ResurrectionCount"), 1);
    EXPECT_TRUE(Logged("ResurrectionCount.............................,"));
}

}  // namespace
