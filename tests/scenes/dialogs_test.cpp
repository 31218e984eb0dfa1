/*
 * Drives the main scene's dialogs through their controller, their buttons and the back key, and
 * checks what is current, what is stacked, whether the overlay dims and how the run reacts.
 * Closing has two stages: the controller lets go of a dialog at once, while its object lives on
 * until the hiding clip ends. Many checks therefore come straight after a press, before any frame
 * runs, and others after a wait longer than the clip. Every test loads the scene first, and the
 * rate dialog tests at the end add a recording URL opener.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/url_opener.h"
#include "progress/c_player_prefs.h"
#include "run/game_manager.h"
#include "shell/buttons.h"
#include "shell/dialog_controller.h"
#include "shell/message_dialogs.h"
#include "shell/music.h"
#include "shell/pause_dialog.h"
#include "shell/sound.h"
#include "tests/game_scene_fixture/game_scene_test.h"

using State = GameManager::GameState;

namespace {

// Both waits run 0.05 s past their clip, so a dialog has come to rest, or is gone, by the time the
// next check is made.
constexpr double kShowSeconds = 0.35;  // the clip is 0.3 s
constexpr double kHideSeconds = 0.25;  // the clip is 0.2 s

// The game scene's own dialogs: its controller, overlay and templates with their animations.
class DialogsTest : public GameSceneTest {
  protected:
    DialogController& Controller() const { return *DialogController::instance; }
    // A scene in which the overlay can't be found counts as not dimmed.
    bool Dimmed() const {
        auto* overlay = engine::SceneObject::Find("Canvas/Dialogs/Overlay");
        return overlay && overlay->GetComponent<engine::Image>()->enabled;
    }
    static std::string StateOf(Dialog& dialog) { return dialog.anim->CurrentStateName(); }
    // A missing button ends only this helper, not the calling test, which goes on with the failure
    // recorded. The click goes straight to the component, so a dialog that is already closing can
    // be pressed as well.
    static void Press(Dialog& dialog, const std::string& button) {
        engine::Transform* found = dialog.GetTransform().Find("Card/" + button);
        ASSERT_NE(found, nullptr) << button;
        found->Object().GetComponent<engine::Button>()->Click();
    }
    static engine::Toggle& Switch(Dialog& dialog, const std::string& name) {
        return *dialog.GetTransform().Find("Card/" + name)->Object().GetComponent<engine::Toggle>();
    }
    // The count covers the clips audible now, not the presses of a test, so tests clear the audio
    // just before the press they measure.
    int Clicks() {
        auto clips = run.Audio().AudibleClips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), "click"));
    }
    // Shows a dialog of the type and lets its opening animation finish.
    Dialog& Open(DialogType type, DialogShow option) {
        // GetDialog makes a fresh copy, and the reference returned here does not keep it alive.
        // Tests that look at a dialog after its hiding clip hold an engine::Ref instead.
        Dialog& dialog = Controller().GetDialog(type);
        Controller().ShowDialog(dialog, option);
        run.RunFor(kShowSeconds);
        return dialog;
    }
    // The key is down for one frame and up for the next, so a second call is a new press and not
    // the same one held. Each call therefore moves the game on by two frames.
    void PressBack() {
        engine::Input::SetKey(engine::Key::Back, true);
        run.Frame();
        engine::Input::SetKey(engine::Key::Back, false);
        run.Frame();
    }
    // The track scrolls towards lower z, so an unchanged value means a frozen run and a smaller
    // one means it moves again.
    float TrackZ() const {
        return Game().pipeRegion->GetTransform().Children()[1]->LocalPosition().z;
    }
    // The score of 7 is a marker that shows later whether the same run went on. No frame follows
    // the pause click, so the dialog is still at the start of its opening animation when this
    // returns.
    void StartAndPause() {
        LoadMain();
        Click("Canvas/HomePanel/PlayButton");
        run.Frames(30);
        Game().SetScore(7);
        Click("Canvas/PlayPanel/PauseButton");
    }
    // Needs a dialog to be up; one of another type makes the cast throw.
    PauseDialog& Pause() const { return dynamic_cast<PauseDialog&>(*Controller().current); }
};

TEST_F(DialogsTest, ThePauseButtonShowsThePauseDialogOverTheDimmedFrozenRun) {
    StartAndPause();
    EXPECT_EQ(Game().State(), State::PAUSED);
    ASSERT_TRUE(Controller().IsDialogShowing(DialogType::Pause));
    EXPECT_EQ(Controller().dialogs.size(), 1u);
    EXPECT_TRUE(Pause().Object().ActiveSelf());
    EXPECT_EQ(Pause().Object().Tag(), "Panel");
    EXPECT_TRUE(Dimmed());
    EXPECT_TRUE(Logged("暂停游戏"));

    // The card grows in and the dialog fades in, then rests.
    EXPECT_EQ(StateOf(Pause()), "show");
    // Three frames are enough for the fade to have begun but not to have finished, hence an alpha
    // strictly between 0 and 1.
    run.Frames(3);
    const float alpha = Pause().GetComponent<engine::CanvasGroup>()->alpha;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    // The position is read while the card is still growing. Finding it unchanged after the wait
    // shows that the dialog animates while the run stands still.
    const float z = TrackZ();
    run.RunFor(kShowSeconds);
    EXPECT_EQ(StateOf(Pause()), "Idle");
    EXPECT_EQ(Pause().GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    EXPECT_EQ(Pause().GetTransform().Find("Card")->LocalScale().x, 1.0f);
    EXPECT_EQ(TrackZ(), z);
}

TEST_F(DialogsTest, ContinueStoresTheSwitchesAndPlaysOnWhereTheRunStood) {
    StartAndPause();
    run.RunFor(kShowSeconds);
    PauseDialog& pause = Pause();
    EXPECT_TRUE(Switch(pause, "MusicToggle").isOn);
    EXPECT_TRUE(Switch(pause, "SoundToggle").isOn);
    run.Audio().Clear();
    Switch(pause, "MusicToggle").Click();
    EXPECT_EQ(Clicks(), 1) << "a toggle clicks";
    EXPECT_TRUE(Music::instance->IsEnabled()) << "stored only when the dialog is answered";
    // Read before the press so that it can be compared twice: equal right after the dialog is
    // answered, as no frame has run yet, and lower three frames later.
    const float z = TrackZ();

    Press(pause, "NoButton");
    EXPECT_FALSE(Music::instance->IsEnabled());
    EXPECT_TRUE(Sound::instance->IsEnabled());
    EXPECT_EQ(Game().State(), State::PLAYING);
    EXPECT_EQ(Game().Score(), 7);
    EXPECT_FALSE(Controller().IsDialogShowing());
    EXPECT_FALSE(Dimmed());
    EXPECT_EQ(StateOf(pause), "hide");
    EXPECT_EQ(TrackZ(), z);
    run.Frames(3);
    EXPECT_LT(TrackZ(), z) << "the track scrolls on from where it stood";
    run.RunFor(kHideSeconds);
    // By now the hiding clip has ended and the earlier reference no longer points at a live
    // dialog, so the check looks it up by path.
    EXPECT_EQ(engine::SceneObject::Find("Canvas/Dialogs/PauseDialog"), nullptr);
}

TEST_F(DialogsTest, MenuStoresTheSwitchesAndGoesHome) {
    StartAndPause();
    run.RunFor(kShowSeconds);
    Switch(Pause(), "SoundToggle").Click();
    // Kept only to be compared: going home loads the scene anew, and a different manager instance
    // is the sign of it. The pointer must not be followed after that.
    const GameManager* paused = &Game();
    Press(Pause(), "YesButton");
    EXPECT_FALSE(Sound::instance->IsEnabled());
    EXPECT_TRUE(Music::instance->IsEnabled());
    run.Frames(2);
    EXPECT_NE(GameManager::instance, paused);
    EXPECT_EQ(Game().State(), State::READY);
    EXPECT_TRUE(Shown("Canvas/HomePanel/PlayButton"));
    EXPECT_FALSE(Controller().IsDialogShowing());
    EXPECT_FALSE(Dimmed());
}

TEST_F(DialogsTest, TheBackKeyOnThePauseDialogPlaysOn) {
    StartAndPause();
    run.RunFor(kShowSeconds);
    PressBack();
    EXPECT_EQ(Game().State(), State::PLAYING);
    EXPECT_FALSE(Controller().IsDialogShowing());
}

TEST_F(DialogsTest, TheIntegerFormLeavesAnOpenDialogAloneAndDropsTheNewOne) {
    LoadMain();
    Dialog& open = Open(DialogType::YesNo, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    // Counted with the first dialog already open, so an equal number after the next frame means
    // that the rejected copy was removed and not just left hidden.
    const auto before = Controller().Object().Children().size();
    Controller().ShowDialog(static_cast<int>(DialogType::Ok));
    run.Frame();
    EXPECT_EQ(Controller().current, &open);
    EXPECT_EQ(Controller().dialogs.size(), 1u);
    EXPECT_EQ(Controller().Object().Children().size(), before);
    EXPECT_EQ(StateOf(open), "Idle");
}

TEST_F(DialogsTest, AStackedDialogHidesAndComesBackWhenTheOneAboveCloses) {
    LoadMain();
    int closedRuns = 0;
    // The event stands for the whole stack becoming empty, not for each dialog that closes.
    // Closing the upper dialog leaves it at 0, and closing the last one brings it to 1.
    Controller().onDialogsClosed.Add([&] { ++closedRuns; });
    Dialog& a = Open(DialogType::YesNo, DialogShow::STACK);
    auto& b = dynamic_cast<OkDialog&>(Open(DialogType::Ok, DialogShow::STACK));
    EXPECT_FALSE(a.Object().ActiveSelf());
    EXPECT_EQ(Controller().dialogs.size(), 2u);
    EXPECT_TRUE(Dimmed());

    b.OnOkClick();
    EXPECT_TRUE(a.Object().ActiveSelf());
    EXPECT_EQ(StateOf(a), "show") << "re-shown with its opening animation";
    EXPECT_EQ(Controller().current, &a);
    EXPECT_EQ(Controller().dialogs.size(), 1u);
    EXPECT_TRUE(Dimmed());
    EXPECT_EQ(closedRuns, 0);

    // The dialog that came back is playing its opening clip again, so it gets time to finish
    // before it is closed in turn.
    run.RunFor(kShowSeconds);
    a.Close();
    EXPECT_EQ(closedRuns, 1);
    EXPECT_FALSE(Dimmed());
    EXPECT_TRUE(Controller().dialogs.empty());
}

TEST_F(DialogsTest, ADialogOverTheCurrentOneLeavesItVisibleAndReShowsItAfterwards) {
    LoadMain();
    int openedRuns = 0;
    // Showing a dialog again counts as opening it: the first brings 1, the one over it 2, and the
    // first coming back 3.
    Controller().onDialogsOpened.Add([&] { ++openedRuns; });
    Dialog& a = Open(DialogType::YesNo, DialogShow::OVER_CURRENT);
    Dialog& b = Open(DialogType::Ok, DialogShow::OVER_CURRENT);
    EXPECT_TRUE(a.Object().ActiveSelf());
    EXPECT_EQ(openedRuns, 2);

    b.Close();
    EXPECT_EQ(Controller().current, &a);
    EXPECT_EQ(StateOf(a), "show");
    EXPECT_EQ(openedRuns, 3);
    EXPECT_TRUE(Dimmed());
}

TEST_F(DialogsTest, ReplacingClosesTheCurrentOneFirst) {
    LoadMain();
    int closedRuns = 0;
    Controller().onDialogsClosed.Add([&] { ++closedRuns; });
    // The Ref turns false once its object is destroyed, which is how the last check can ask about
    // a dialog that is gone.
    engine::Ref<Dialog> a = Open(DialogType::YesNo, DialogShow::REPLACE_CURRENT);
    // Getting and showing are done separately here because Open would also run 0.35 s, longer than
    // the hiding clip, and the replaced dialog could not be caught in its "hide" state.
    Dialog& b = Controller().GetDialog(DialogType::Ok);
    Controller().ShowDialog(b, DialogShow::REPLACE_CURRENT);
    EXPECT_EQ(closedRuns, 1) << "the stack emptied before the new one came";
    EXPECT_EQ(StateOf(*a), "hide");
    EXPECT_EQ(Controller().current, &b);
    EXPECT_EQ(Controller().dialogs.size(), 1u);
    EXPECT_TRUE(Dimmed());
    run.RunFor(kHideSeconds);
    EXPECT_FALSE(a) << "gone after its hiding animation";
}

TEST_F(DialogsTest, TheYesNoBuilderFillsTheTextsAndAnswersOnce) {
    LoadMain();
    std::vector<std::string> answers;
    Controller().ShowYesNoDialog(
        "退出？", "真的吗", [&] { answers.push_back("yes"); }, [&] { answers.push_back("no"); },
        DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    run.RunFor(kShowSeconds);
    auto& dialog = dynamic_cast<YesNoDialog&>(*Controller().current);
    EXPECT_EQ(dialog.title->GetComponent<engine::Text>()->GetText(), "退出？");
    EXPECT_EQ(dialog.message->GetComponent<engine::Text>()->GetText(), "真的吗");
    run.Audio().Clear();
    Press(dialog, "YesButton");
    // The buttons still exist while the dialog hides, so late presses do reach them. Only the
    // first answer may count, and neither a repeat nor the opposite answer may add a callback or a
    // click sound.
    Press(dialog, "YesButton");  // during the closing animation
    Press(dialog, "NoButton");
    EXPECT_EQ(answers, std::vector<std::string>{"yes"});
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(Controller().IsDialogShowing());
}

TEST_F(DialogsTest, TheOkDialogClicksBeforeAndAfterItsCallback) {
    LoadMain();
    // Noting the count inside the callback fixes the order: one click has sounded when the
    // callback runs, and the second follows it.
    std::vector<int> clicksAtCallback;
    Controller().ShowOkDialog(
        "提示", "好了", [&] { clicksAtCallback.push_back(Clicks()); },
        DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    run.RunFor(kShowSeconds);
    run.Audio().Clear();
    Press(*Controller().current, "OkButton");
    EXPECT_EQ(clicksAtCallback, std::vector<int>{1});
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(DialogsTest, WithoutAHidingAnimationADialogIsDestroyedInTheFrameItCloses) {
    LoadMain();
    // The clip is removed from the template, which has to happen before Open copies it.
    Controller().baseDialogs[static_cast<int>(DialogType::Ok)]->hidingAnimation = nullptr;
    Dialog& dialog = Open(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    int completed = 0;
    dialog.onDialogCompleteClosed.Add([&] { ++completed; });
    dialog.Close();
    // No frame has run since the close, so the destruction mark and the completed event must both
    // come from within Close itself.
    EXPECT_TRUE(dialog.Object().IsDestroyed());
    EXPECT_EQ(completed, 1);
}

TEST_F(DialogsTest, ASecondCloseDuringTheHideAnimationChangesNothing) {
    LoadMain();
    Dialog& a = Open(DialogType::YesNo, DialogShow::STACK);
    Dialog& b = Open(DialogType::Ok, DialogShow::STACK);
    int closing = 0;
    int completed = 0;
    // The first event marks the start of closing and the second the end of the hiding clip. If a
    // repeated close went through, it would raise the first event twice and could take the dialog
    // below off the stack too.
    b.onDialogClosed.Add([&](Dialog&) { ++closing; });
    b.onDialogCompleteClosed.Add([&] { ++completed; });
    b.Close();
    run.Frames(2);
    b.Close();
    EXPECT_EQ(closing, 1);
    EXPECT_EQ(Controller().current, &a);
    EXPECT_EQ(Controller().dialogs.size(), 1u);
    EXPECT_FALSE(b.Object().IsDestroyed()) << "it stays for its hiding animation";
    run.RunFor(kHideSeconds);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine::SceneObject::Find("Canvas/Dialogs/OkDialog"), nullptr);
}

TEST_F(DialogsTest, EveryCallMakesANewCopyThatKnowsItsType) {
    LoadMain();
    Dialog& first = Controller().GetDialog(DialogType::Ok);
    Dialog& second = Controller().GetDialog(DialogType::Ok);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(second.dialogType, DialogType::Ok);
    EXPECT_FALSE(first.Object().ActiveSelf());
    // A type that can't be built is reported by an exception, so callers get a reference to a real
    // dialog or none at all.
    EXPECT_THROW(Controller().GetDialog(DialogType::Shop), std::runtime_error);
}

TEST_F(DialogsTest, ThePauseButtonComponentClicksAndReplacesTheDialogUp) {
    LoadMain();
    engine::Ref<Dialog> open = Open(DialogType::YesNo, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    auto& button = engine::SceneObject::Create("Pause", &Controller().Object());
    button.AddComponent<engine::Button>();
    button.AddComponent<ButtonPause>();
    // The button is put together by hand, and this frame lets its components start before it is
    // clicked.
    run.Frame();
    run.Audio().Clear();
    button.GetComponent<engine::Button>()->Click();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(Controller().IsDialogShowing(DialogType::Pause));
    EXPECT_EQ(StateOf(*open), "hide");
    EXPECT_EQ(Controller().dialogs.size(), 1u);
}

TEST_F(DialogsTest, BackOnTheHomeScreenOffersToQuitAndYesQuits) {
    LoadMain();
    PressBack();
    ASSERT_TRUE(Controller().IsDialogShowing(DialogType::QuitGame));
    run.RunFor(kShowSeconds);
    // One press closes the quit dialog and does not bring it straight back.
    PressBack();
    run.RunFor(kHideSeconds);
    EXPECT_FALSE(Controller().IsDialogShowing());

    // The dialog has been dismissed once by now, so this press also shows that the offer can be
    // made again.
    PressBack();
    run.RunFor(kShowSeconds);
    Press(*Controller().current, "YesButton");
    EXPECT_TRUE(engine::Application::QuitRequested());
}

// Back steps back from whatever is on top, as the top screen's own button would.
TEST_F(DialogsTest, BackClosesTheTopPanelFirstAndPausesARun) {
    struct Case {
        const char* name;
        std::vector<std::string> clicks;  // how the player got there
        std::string gone;                 // what back takes away
        std::string stays;                // what it leaves
    };
    // The last two cases open a document on top of the settings. There one press may remove only
    // the document and must leave the settings up.
    const std::vector<Case> cases = {
        {"shop", {"Canvas/HomePanel/ShopButton"}, "Canvas/ShopPanel", "Canvas/HomePanel"},
        {"settings",
         {"Canvas/HomePanel/SettingButton"},
         "Canvas/SettingsPanel",
         "Canvas/HomePanel"},
        {"policy over settings",
         {"Canvas/HomePanel/SettingButton", "Canvas/SettingsPanel/Card/PrivacyPolicyButton"},
         "Canvas/PrivacyPolicyPanel",
         "Canvas/SettingsPanel"},
        {"agreement over settings",
         {"Canvas/HomePanel/SettingButton", "Canvas/SettingsPanel/Card/UserAgreementButton"},
         "Canvas/UserAgreementPanel",
         "Canvas/SettingsPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadMain();
        for (const std::string& path : c.clicks) {
            Click(path);
            // Gives the opened panel time to settle before the next click, which may be aimed at a
            // button on it.
            run.RunFor(0.5);
        }
        ASSERT_TRUE(Shown(c.gone));
        PressBack();
        EXPECT_FALSE(Shown(c.gone));
        EXPECT_TRUE(Shown(c.stays));
        // The home screen lies beneath these panels, where back would offer to quit. No dialog
        // here means that one press was used up by the panel alone.
        EXPECT_FALSE(Controller().IsDialogShowing());
        // Leaves no panel open for the next case, and the two frames let the move home happen.
        Game().GoToHome();
        run.Frames(2);
    }
}

TEST_F(DialogsTest, BackDuringARunPausesIt) {
    LoadMain();
    Click("Canvas/HomePanel/PlayButton");
    run.Frames(10);
    PressBack();
    EXPECT_EQ(Game().State(), State::PAUSED);
    EXPECT_TRUE(Controller().IsDialogShowing(DialogType::Pause));
}

TEST_F(DialogsTest, BackAtGameOverWaitsForTheOfferThenGoesHome) {
    LoadMain();
    Click("Canvas/HomePanel/PlayButton");
    Crash();
    // Pressed right after the crash, while the revive offer is still up, this must change nothing.
    // Once 4.2 s have passed the same key goes home, seen again by a new manager instance.
    PressBack();
    EXPECT_FALSE(Controller().IsDialogShowing());
    EXPECT_TRUE(Shown("Canvas/ContinuePanel/Card/ReviveButton"));
    run.RunFor(4.2);
    const GameManager* before = &Game();
    PressBack();
    run.Frames(2);
    EXPECT_NE(GameManager::instance, before);
    EXPECT_TRUE(Shown("Canvas/HomePanel/PlayButton"));
}

TEST_F(DialogsTest, APauseForALostFocusShowsItsCardAtOnce) {
    LoadMain();
    Click("Canvas/HomePanel/PlayButton");
    run.Frames(10);
    engine::Application::SetPaused(true);
    // Only a few frames pass, fewer than the opening clip needs, so full alpha and scale show that
    // the clip was skipped.
    run.Frames(5);
    ASSERT_TRUE(Controller().IsDialogShowing(DialogType::Pause));
    EXPECT_EQ(Controller().current->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    EXPECT_EQ(Controller().current->GetTransform().Find("Card")->LocalScale().x, 1.0f);
    // The pause belongs to the application and not to the scene, so it is lifted here for the
    // tests that follow.
    engine::Application::SetPaused(false);
}

TEST_F(DialogsTest, OnAPhoneTheBackKeyLeavesTheQuitDialogToTheChannel) {
    LoadMain();
    // The platform is switched only around the key press and put back before the check, so a
    // failed expectation can't leave later tests running as a phone.
    engine::Application::SetPlatform(engine::Platform::Android);
    PressBack();
    engine::Application::SetPlatform(engine::Platform::Desktop);
    EXPECT_FALSE(Controller().IsDialogShowing(DialogType::QuitGame));
}

}  // namespace

namespace {

// Keeps the addresses in order instead of opening them, so a test can count them and look inside.
struct OpenedUrls : engine::UrlOpener {
    std::vector<std::string> urls;
    void Open(const std::string& url) override { urls.push_back(url); }
};

// The rate dialog from the home screen's corner: yes opens the store page and remembers it.
class RateDialogTest : public DialogsTest, public testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        DialogsTest::SetUp();
        // The application is handed a bare pointer to a member of this fixture. TearDown takes it
        // back first, while the recorder still exists.
        engine::Application::SetUrlOpener(&store);
    }
    void TearDown() override {
        engine::Application::SetUrlOpener(nullptr);
        DialogsTest::TearDown();
    }
    OpenedUrls store;
};

TEST_P(RateDialogTest, OffersItselfAfterARunAndRatesOnlyOnYes) {
    const bool yes = GetParam();
    // A reference and not a copy, so it shows the addresses added by the presses below.
    const std::vector<std::string>& opened = store.urls;
    LoadMain();
    Click("Canvas/HomePanel/RateDialogButton");
    ASSERT_TRUE(Controller().IsDialogShowing(DialogType::RateGame));
    run.RunFor(kShowSeconds);
    Dialog& rate = *Controller().current;
    Press(rate, yes ? "YesButton" : "NoButton");
    // After a yes this must not open the page twice, and after a no it must not turn the answer
    // around: one address in the first case, none in the second.
    Press(rate, "YesButton");  // during the closing animation
    EXPECT_EQ(opened.size(), yes ? 1u : 0u);
    if (yes) {
        EXPECT_NE(opened.front().find("/store/apps/details?id="), std::string::npos);
    }
    EXPECT_EQ(CPlayerPrefs::GetBool("rate_game", false), yes);
    EXPECT_FALSE(Controller().IsDialogShowing());
}

// Runs the test once with no and once with yes.
INSTANTIATE_TEST_SUITE_P(Answers, RateDialogTest, testing::Bool());

}  // namespace
