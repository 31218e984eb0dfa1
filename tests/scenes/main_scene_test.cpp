/*
 * Drives the main scene as a player would, through button clicks, a crash and simulated time, and
 * reads back what is shown, written and heard. Each test loads the scene with LoadMain, moves the
 * game on through Click, Crash or calls to the GameManager, and steps the clock with run, because
 * panels, tweens and countdowns change only as frames pass. The waits are tied to the revive
 * offer: it is still open 3.5 s after a crash and over by 4.1 s. Screens are found by object path,
 * so renaming an object in the scene breaks the tests that look it up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/input.h"
#include "platform/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progress/progress.h"
#include "run/game_manager.h"
#include "scenes/dot_ring.h"
#include "scenes/palette.h"
#include "sdk/base_controller.h"
#include "sdk/job_worker.h"
#include "sdk/u8sdk_interface.h"
#include "shell/music.h"
#include "shell/sound.h"
#include "tests/game_scene_fixture/game_scene_test.h"

using State = GameManager::GameState;

namespace {

// The revive button sits inside the offer's Card while replay and back are outside it, so hiding
// the Card when the offer ends leaves these two usable.
const std::string kPlay = "Canvas/HomePanel/PlayButton";
const std::string kReplay = "Canvas/ContinuePanel/ReplayButton";
const std::string kBack = "Canvas/ContinuePanel/BackButton";
const std::string kRevive = "Canvas/ContinuePanel/Card/ReviveButton";
const std::string kHeading = "Canvas/GameOverPanel/Title";
const std::string kBadge = "Canvas/GameOverPanel/NewBest";
// Long enough for the game-over screen to have moved in.
constexpr double kScreenIn = 0.8;

// A missing object or component yields a placeholder naming the path, so the comparison fails with
// a readable message instead of a null dereference.
std::string TextAt(const std::string& path) {
    engine::SceneObject* object = engine::SceneObject::Find(path);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "(no text at " + path + ")";
}

class MainSceneTest : public GameSceneTest {
  protected:
    bool Audible(const std::string& clip) {
        auto clips = run.Audio().AudibleClips();
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
    // Needs a loaded scene that holds the ring: neither the object nor its component is checked
    // before it is dereferenced.
    scenes::DotRing& Ring() const {
        return *engine::SceneObject::Find("Canvas/ContinuePanel/Card/Ring")
                    ->GetComponent<scenes::DotRing>();
    }
};

}  // namespace

TEST_F(MainSceneTest, OnlyTheHomeScreenIsUpWhenTheSceneLoads) {
    LoadMain();
    EXPECT_EQ(Game().State(), State::READY);
    for (const char* shown : {"Canvas/HomePanel/PlayButton", "Canvas/HomePanel/ShopButton",
                              "Canvas/HomePanel/SettingButton"}) {
        EXPECT_TRUE(Shown(shown)) << shown;
    }
    // The last two buttons belong to the visible HomePanel, so they have to be hidden in their own
    // right and not through their parent.
    for (const char* hidden :
         {"Canvas/PlayPanel", "Canvas/Dialogs/PauseDialog", "Canvas/GameOverPanel",
          "Canvas/ContinuePanel", "Canvas/SettingsPanel", "Canvas/ShopPanel",
          "Canvas/EvaluationPanel", "Canvas/HomePanel/LeaderboardButton",
          "Canvas/HomePanel/RateButton"}) {
        EXPECT_FALSE(Shown(hidden)) << hidden;
    }
    // The message is evaluated only when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainSceneTest, GameMasterBringsSoundMusicAndJobWorkerAndOutlivesReloads) {
    LoadMain();
    // These are asserts because the instances are dereferenced or compared further down; a missing
    // one ends the test here.
    ASSERT_TRUE(GameMaster::instance);
    ASSERT_NE(Sound::instance, nullptr);
    ASSERT_NE(Music::instance, nullptr);
    ASSERT_TRUE(JobWorker::instance);
    GameMaster* first = GameMaster::instance.Get();
    Sound* sound = Sound::instance.Get();
    run.RunFor(1.0);
    auto clips = run.Audio().AudibleClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "main_music"), clips.end());

    // Going home reloads the scene. The same addresses afterwards show that the objects were
    // carried over, not built a second time.
    Game().GoToHome();
    run.Frames(2);
    EXPECT_EQ(GameMaster::instance.Get(), first);
    EXPECT_EQ(Sound::instance, sound);
}

TEST_F(MainSceneTest, PlayButtonStartsARunWithAClick) {
    LoadMain();
    // Emptied before the click, so the count of exactly one below belongs to this click and not to
    // sounds from loading.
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
    // The run scored 0 against a stored best of 0. Equal is not better, so the best stays 0 and no
    // badge appears.
    EXPECT_EQ(TextAt("Canvas/GameOverPanel/BestText"), "最高分 0");
    EXPECT_FALSE(Shown("Canvas/GameOverPanel/NewBest"));
    EXPECT_TRUE(Shown(kRevive));
    // The count runs 3, 2, 1, 0 with 0 shown for a last second of its own, which is why the offer
    // lasts about four seconds and not three.
    EXPECT_EQ(TextAt("Canvas/ContinuePanel/Card/CountdownText"), "3");
    EXPECT_FALSE(Shown(kReplay));
    EXPECT_FALSE(Shown(kBack));
    // The offer reads as one while it runs.
    EXPECT_EQ(TextAt(kHeading), "差一点！");

    // The last second shows 0 with the offer still open and its ring nearly out.
    run.RunFor(3.5);
    EXPECT_EQ(TextAt("Canvas/ContinuePanel/Card/CountdownText"), "0");
    EXPECT_TRUE(Shown(kRevive));
    EXPECT_FALSE(Shown(kBadge));
    EXPECT_FALSE(Audible("record")) << "no fanfare for a run that beat nothing";
    EXPECT_EQ(TextAt("Canvas/GameOverPanel/RubiesText"), "+0");
    // With about 0.5 s of roughly 4 s left, an eighth of the dots should be lit: no more than a
    // quarter, but not yet none.
    EXPECT_LE(Ring().LitDots(), Ring().GetTransform().ChildCount() / 4);
    EXPECT_GT(Ring().LitDots(), 0);

    // Completed: the offer's card goes, the run's end and the ways on are what is left.
    run.RunFor(0.6);
    EXPECT_FALSE(Shown("Canvas/ContinuePanel/Card"));
    EXPECT_EQ(TextAt(kHeading), "游戏结束");
    EXPECT_TRUE(Shown(kReplay));
    EXPECT_TRUE(Shown(kBack));
    Click(kReplay);
    EXPECT_TRUE(Shown("Canvas/PlayPanel"));
    EXPECT_FALSE(Shown("Canvas/ContinuePanel"));
    // The run must still be going 1.6 s after the replay, not just in the frame of the click.
    run.RunFor(1.6);
    EXPECT_EQ(Game().State(), State::PLAYING);
}

TEST_F(MainSceneTest, ANewBestBurstsInAndStaysOnTheFinalScreenWithTheRunsRubies) {
    LoadMain();
    Click(kPlay);
    // Set directly instead of earned on the track. It must happen before the crash, since that is
    // when 7 is compared with the stored best.
    Game().SetScore(7);
    Game().SetRuby(4);
    run.Frames(3);
    Crash();
    // At 0.8 s the badge is in and the stars are still flying; by 1.8 s the stars must be gone.
    run.RunFor(kScreenIn);
    EXPECT_TRUE(Shown(kBadge));
    EXPECT_NE(engine::SceneObject::Find("Canvas/GameOverPanel/Spark"), nullptr);
    EXPECT_TRUE(Audible("record"));
    EXPECT_EQ(TextAt("Canvas/GameOverPanel/ScoreText"), "7");
    EXPECT_EQ(TextAt("Canvas/GameOverPanel/BestText"), "最高分 7");
    EXPECT_EQ(TextAt("Canvas/GameOverPanel/RubiesText"), "+4");
    // The stars fly out and are gone; the badge stays.
    run.RunFor(1.0);
    EXPECT_EQ(engine::SceneObject::Find("Canvas/GameOverPanel/Spark"), nullptr);
    EXPECT_TRUE(Shown(kBadge));

    // The countdown's end runs the game over again, which finds the best already stored.
    run.RunFor(4.0);
    ASSERT_TRUE(Shown(kReplay));
    EXPECT_TRUE(Shown(kBadge));
    EXPECT_EQ(TextAt("Canvas/GameOverPanel/BestText"), "最高分 7");
}

TEST_F(MainSceneTest, WhileTheReviveVideoIsOnItsWayTheOfferSaysSoAndItsCountStands) {
    LoadMain();
    Click(kPlay);
    Crash();
    run.RunFor(kScreenIn);
    EXPECT_FALSE(Shown("Canvas/ContinuePanel/Card/WaitingText"));
    // A revive video asked for, whose answer is yet to come.
    U8SDKInterface::Instance()->VideoRequest().Begin([](const std::string&) {}, nullptr,
                                                     engine::Time::RealTime());
    Game().tt->Stop();
    run.RunFor(1.5);
    EXPECT_TRUE(Shown("Canvas/ContinuePanel/Card/WaitingText"));
    // A reverse search from position 0 can match only at the very start, so a result of 0 means
    // the label begins with this phrase. Whatever follows it is left open.
    EXPECT_EQ(TextAt("Canvas/ContinuePanel/Card/WaitingText").rfind("视频马上就来", 0), 0u);
    auto* revive = engine::SceneObject::Find(kRevive)->GetComponent<engine::CanvasGroup>();
    EXPECT_LT(revive->alpha, 1.0f);
    // Taken once the wait has begun. A running count would put out about a quarter of the ring in
    // the next second, so an equal number shows that it stands still.
    const int lit = Ring().LitDots();
    run.RunFor(1.0);
    EXPECT_EQ(Ring().LitDots(), lit);
    // Answering ends the request, and one frame is enough for the label to go and the button to
    // return to full opacity.
    U8SDKInterface::Instance()->VideoRequest().Answer("0");
    run.Frame();
    EXPECT_FALSE(Shown("Canvas/ContinuePanel/Card/WaitingText"));
    EXPECT_EQ(revive->alpha, 1.0f);
}

TEST_F(MainSceneTest, TheSteeringHintSwaysUntilTheFirstSteerAndNeverComesBack) {
    const std::string hint = "Canvas/PlayPanel/SteerHint/Pill";
    LoadMain();
    Click(kPlay);
    run.RunFor(0.5);
    ASSERT_TRUE(Shown(hint));
    auto* rect = engine::SceneObject::Find(hint)->GetComponent<engine::RectTransform>();
    // Only a difference between two moments proves the sway, so the position is sampled here and
    // again 0.3 s later.
    const float x = rect->anchoredPosition.x;
    run.RunFor(0.3);
    EXPECT_NE(rect->anchoredPosition.x, x);
    // It stays up through the whole run while the player does not steer.
    run.RunFor(1.0);
    EXPECT_TRUE(Shown(hint));

    engine::Input::SetKey(engine::Key::Left, true);
    run.Frames(2);
    // Key state is static and outlives the scene reload below. A key left down would steer the
    // second run too, and the hint could then be gone for the wrong reason.
    engine::Input::SetKey(engine::Key::Left, false);
    run.Frame();
    EXPECT_FALSE(Shown(hint));
    EXPECT_TRUE(Progress::HasSteered());

    // A fresh scene and a second run: the hint stays away because the first steer is remembered in
    // Progress, not in the scene.
    Game().GoToHome();
    run.Frames(2);
    Click(kPlay);
    run.RunFor(0.5);
    EXPECT_FALSE(Shown(hint));
}

TEST_F(MainSceneTest, BackFromTheOfferReloadsTheHomeScreen) {
    LoadMain();
    Click(kPlay);
    Crash();
    // The back button is hidden while the offer runs, so the click has to wait for its end.
    run.RunFor(4.1);
    // Kept only to compare addresses. The reload replaces the manager, so this pointer must not be
    // dereferenced afterwards.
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
    EXPECT_FALSE(Shown("Canvas/ShopPanel"));
    Click("Canvas/HomePanel/SettingButton");
    EXPECT_TRUE(Shown("Canvas/SettingsPanel"));
    Click("Canvas/SettingsPanel/Card/CloseButton_SettingPanel");
    EXPECT_FALSE(Shown("Canvas/SettingsPanel"));
}

// "钻石不足" floats up over the orange draw button: white on a dark pill that fades with it.
TEST_F(MainSceneTest, AFloatingPromptStandsOnADarkPillThatFadesWithIt) {
    LoadMain();
    Click("Canvas/HomePanel/ShopButton");
    // Asking for a draw without enough diamonds is what raises the prompt.
    Click("Canvas/ShopPanel/RandomBtn");
    run.RunFor(0.5);
    auto* label = engine::SceneObject::Find("Canvas/TextPrompt")->GetComponent<engine::Text>();
    engine::SceneObject* backing = engine::SceneObject::Find("Canvas/TextPromptBacking");
    ASSERT_NE(backing, nullptr);
    auto* pill = backing->GetComponent<engine::Image>();
    ASSERT_EQ(label->GetText(), "钻石不足");
    EXPECT_TRUE(pill->enabled);
    EXPECT_GT(label->color.a, 0.5f);
    // Within a frame's move of the label (its tweens run after the frame's components).
    EXPECT_NEAR(pill->color.a, scenes::palette::ui::kPrompt.a * label->color.a, 0.04f);
    const auto* pillRect = backing->GetComponent<engine::RectTransform>();
    const auto* labelRect = label->Object().GetComponent<engine::RectTransform>();
    // The prompt floats straight up, so x must match closely, while y may lag by one frame's
    // movement.
    EXPECT_NEAR(pillRect->anchoredPosition.x, labelRect->anchoredPosition.x, 0.01f);
    EXPECT_NEAR(pillRect->anchoredPosition.y, labelRect->anchoredPosition.y, 5.0f);
    // The prompt is four full-width characters, each about one font size wide: at size 40 the pill
    // must be wider than 160 units to reach past the text, yet narrower than the label's whole
    // box.
    EXPECT_GT(pillRect->sizeDelta.x, 4.0f * static_cast<float>(label->fontSize));
    EXPECT_LT(pillRect->sizeDelta.x, labelRect->sizeDelta.x);
    // Gone with the text.
    run.RunFor(2.0);
    EXPECT_LT(pill->color.a, 0.01f);
}
