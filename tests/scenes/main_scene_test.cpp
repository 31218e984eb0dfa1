/*
 * Walks through the main scene as a player would: home screen, run, crash, the offer to continue,
 * replay or back, and the shop and settings panels. Tests click objects by their path and then
 * check which panels are shown, what their texts say and what state the game is in. Going home
 * reloads the scene and replaces the game manager, while the game master and its sound live on, so
 * several tests compare addresses from before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/ui/text.h"
#include "run/game_manager.h"
#include "sdk/game_master.h"
#include "sdk/job_worker.h"
#include "shell/music.h"
#include "shell/sound.h"
#include "tests/game_scene_fixture/game_scene_test.h"

using State = GameManager::GameState;

namespace {

const std::string kPlay = "Canvas/HomePanel/PlayButton";
const std::string kReplay = "Canvas/ContinuePanel/ReplayButton";
const std::string kBack = "Canvas/ContinuePanel/BackButton";
const std::string kRevive = "Canvas/ContinuePanel/Card/ReviveButton";

// Returns a message with the path instead of failing, so a missing object or text shows up by name
// in the failed comparison.
std::string TextAt(const std::string& path) {
    engine::SceneObject* object = engine::SceneObject::Find(path);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "(no text at " + path + ")";
}

using MainSceneTest = GameSceneTest;

}  // namespace

TEST_F(MainSceneTest, OnlyTheHomeScreenIsUpWhenTheSceneLoads) {
    LoadMain();
    EXPECT_EQ(Game().State(), State::READY);
    for (const char* shown : {"Canvas/HomePanel/PlayButton", "Canvas/HomePanel/ShopButton",
                              "Canvas/HomePanel/SettingButton"}) {
        EXPECT_TRUE(Shown(shown)) << shown;
    }
    for (const char* hidden :
         {"Canvas/PlayPanel", "Canvas/Dialogs/PauseDialog", "Canvas/GameOverPanel",
          "Canvas/ContinuePanel", "Canvas/SettingsPanel", "Canvas/ShopPanel",
          "Canvas/EvaluationPanel", "Canvas/HomePanel/LeaderboardButton",
          "Canvas/HomePanel/RateButton"}) {
        EXPECT_FALSE(Shown(hidden)) << hidden;
    }
    // The message is evaluated only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainSceneTest, GameMasterBringsSoundMusicAndJobWorkerAndOutlivesReloads) {
    LoadMain();
    ASSERT_TRUE(GameMaster::instance);
    ASSERT_NE(Sound::instance, nullptr);
    ASSERT_NE(Music::instance, nullptr);
    ASSERT_TRUE(JobWorker::instance);
    // Remembered to be compared after the reload: the same addresses mean that the objects were
    // kept and not created again.
    GameMaster* first = GameMaster::instance.Get();
    Sound* sound = Sound::instance.Get();
    run.RunFor(1.0);
    auto clips = run.Audio().AudibleClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "main_music"), clips.end());

    Game().GoToHome();
    run.Frames(2);
    EXPECT_EQ(GameMaster::instance.Get(), first);
    EXPECT_EQ(Sound::instance, sound);
}

TEST_F(MainSceneTest, PlayButtonStartsARunWithAClick) {
    LoadMain();
    // Cleared after loading, so the count at the end covers nothing but this press.
    run.Audio().Clear();
    Click(kPlay);
    EXPECT_EQ(Game().State(), State::PLAYING);
    EXPECT_FALSE(Shown("Canvas/HomePanel"));
    EXPECT_EQ(TextAt("Canvas/PlayPanel/ScoreText"), "0");
    EXPECT_EQ(TextAt("Canvas/PlayPanel/RubyText"), "0");
    auto clips = run.Audio().AudibleClips();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "click"), 1);
}

TEST_F(MainSceneTest, CrashShowsTheScoresWithTheOfferCountingDownFromThree) {
    LoadMain();
    Click(kPlay);
    run.Frames(3);
    Crash();
    EXPECT_EQ(TextAt("Canvas/GameOverPanel/ScoreText"), "0");
    EXPECT_EQ(TextAt("Canvas/GameOverPanel/BestText"), "最高分 0");
    // A score of 0 against a best of 0 is a tie, and a tie earns no badge.
    EXPECT_FALSE(Shown("Canvas/GameOverPanel/NewBest"));
    EXPECT_TRUE(Shown(kRevive));
    EXPECT_EQ(TextAt("Canvas/ContinuePanel/Card/CountdownText"), "3");
    // While the countdown runs only the revive offer is up; the two ways out appear once it has
    // ended.
    EXPECT_FALSE(Shown(kReplay));
    EXPECT_FALSE(Shown(kBack));

    // Long enough for the countdown to go from 3 to 0 and for the offer to end.
    run.RunFor(4.1);
    EXPECT_EQ(TextAt("Canvas/ContinuePanel/Card/CountdownText"), "0");
    EXPECT_TRUE(Shown(kReplay));
    EXPECT_TRUE(Shown(kBack));
    Click(kReplay);
    EXPECT_TRUE(Shown("Canvas/PlayPanel"));
    EXPECT_FALSE(Shown("Canvas/ContinuePanel"));
    // The play panel is up at once after the click, but the state is read only after this wait.
    run.RunFor(1.6);
    EXPECT_EQ(Game().State(), State::PLAYING);
}

TEST_F(MainSceneTest, ABetterScoreShowsTheBadgeAndTheNewBest) {
    LoadMain();
    Click(kPlay);
    // Set after the run has started, because a run begins with its score at 0. Any score above the
    // best of 0 is then a new record.
    Game().SetScore(7);
    run.Frames(3);
    Crash();
    EXPECT_TRUE(Shown("Canvas/GameOverPanel/NewBest"));
    EXPECT_EQ(TextAt("Canvas/GameOverPanel/ScoreText"), "7");
    EXPECT_EQ(TextAt("Canvas/GameOverPanel/BestText"), "最高分 7");
}

TEST_F(MainSceneTest, BackFromTheOfferReloadsTheHomeScreen) {
    LoadMain();
    Click(kPlay);
    Crash();
    run.RunFor(4.1);
    // Kept only to be compared; the reload replaces the manager, so it must not be used
    // afterwards.
    const GameManager* before = &Game();
    Click(kBack);
    run.Frames(2);
    EXPECT_NE(GameManager::instance, before);
    EXPECT_TRUE(Shown(kPlay));
}

TEST_F(MainSceneTest, ShopAndSettingsOpenFromHomeAndClose) {
    LoadMain();
    Click("Canvas/HomePanel/ShopButton");
    EXPECT_TRUE(Shown("Canvas/ShopPanel"));
    Click("Canvas/ShopPanel/Card/CloseButton");
    // Each panel is closed and checked before the next opens, so one left open cannot go
    // unnoticed.
    EXPECT_FALSE(Shown("Canvas/ShopPanel"));
    Click("Canvas/HomePanel/SettingButton");
    EXPECT_TRUE(Shown("Canvas/SettingsPanel"));
    Click("Canvas/SettingsPanel/Card/CloseButton_SettingPanel");
    EXPECT_FALSE(Shown("Canvas/SettingsPanel"));
}
