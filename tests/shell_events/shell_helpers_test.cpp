/*
 * Exercises the small helpers the shell is built on: buttons that click audibly, text setting,
 * scene switching, child lists, the wall clock and a local move. The fixture resets the engine,
 * keeps settings in memory and registers a scene 1 that counts its loads and carries a sound
 * player. Each test adds its own objects through Load's callback, steps frames with the runner and
 * looks at the scene, the audible clips or the captured errors.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/headless/runner.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progress/player_prefs_config.h"
#include "shell/buttons.h"
#include "shell/c_utils.h"
#include "shell/sound.h"
#include "tests/shell_events/log_capture.h"

namespace {

class ShellHelpersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reset comes first, so nothing left by an earlier test survives; the preferences are
        // then configured over fresh in-memory settings, and no file on disk is touched.
        engine::Engine::Reset();
        engine::Settings::OpenInMemory();
        ConfigurePlayerPrefs(GameConfig::LoadShipped().playerPrefs);
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Settings::OpenInMemory();
    }

    // Scene 1 counts its loads; it holds a sound player and the objects the test adds.
    void Load(const std::function<void(engine::Scene&)>& extra = {}) {
        // The builder runs again on each load of scene 1, including those started by
        // CUtils::LoadScene. It therefore captures the callback by value: a reference to Load's
        // parameter would dangle once Load has returned.
        engine::SceneManager::Register(1, "One", [this, extra](engine::Scene& scene) {
            ++loads;
            engine::SceneObject& object = scene.CreateObject("Sound");
            Sound& sound = object.AddComponent<Sound>();
            sound.audioSource = &object.AddComponent<engine::AudioSource>();
            sound.loopAudioSource =
                &scene.CreateObject("Loop", &object).AddComponent<engine::AudioSource>();
            auto click = std::make_shared<engine::AudioClip>();
            click->name = "click";
            // With a single clip in the list, the sound a button click must produce is certain.
            sound.buttonClips = {click};
            if (extra) extra(scene);
        });
        engine::SceneManager::LoadNow(1);
        run.Frame();
    }

    engine::headless::Runner run;
    LogCapture log;
    int loads = 0;
};

// Stands in for a concrete game button and counts how often the click arrives at the override.
class CountingButton : public engine::ComponentOf<CountingButton, MyButton> {
  public:
    void OnButtonClick() override {
        // The base handler plays the click sound, so an override that left this call out would
        // count the click in silence.
        MyButton::OnButtonClick();
        ++clicks;
    }
    int clicks = 0;
};

TEST_F(ShellHelpersTest, ButtonClickPlaysTheClickSoundAndReachesTheDerivedButton) {
    Load([](engine::Scene& scene) {
        engine::SceneObject& object = scene.CreateObject("Play");
        object.AddComponent<engine::Button>();
        object.AddComponent<CountingButton>();
    });
    engine::SceneObject* object = engine::SceneObject::Find("Play");
    object->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(object->GetComponent<CountingButton>()->clicks, 1);
    EXPECT_EQ(run.Audio().AudibleClips(), (std::vector<std::string>{"click"}));
    // The label names the derived class, which shows that the listener was registered for the
    // button's real type and not for MyButton.
    EXPECT_EQ(object->GetComponent<engine::Button>()->onClick.Labels(),
              (std::vector<std::string>{"(anonymous namespace)::CountingButton.OnButtonClick"}));
}

TEST_F(ShellHelpersTest, ButtonWithoutAWidgetStaysSilent) {
    // No engine::Button sits beside the component, so there is nothing to listen to; starting up
    // must cope with that without logging an error.
    Load([](engine::Scene& scene) { scene.CreateObject("Bare").AddComponent<CountingButton>(); });
    EXPECT_EQ(engine::SceneObject::Find("Bare")->GetComponent<CountingButton>()->clicks, 0);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(ShellHelpersTest, SetTextFillsATextWidgetAndLeavesOtherObjectsAlone) {
    Load([](engine::Scene& scene) {
        scene.CreateObject("Label").AddComponent<engine::Text>();
        scene.CreateObject("Plain");
    });
    CExtension::SetText(*engine::SceneObject::Find("Label"), "最高分 7");
    // An object without a text widget is a legal argument: the call does nothing and logs no
    // error.
    CExtension::SetText(*engine::SceneObject::Find("Plain"), "ignored");
    EXPECT_EQ(engine::SceneObject::Find("Label")->GetComponent<engine::Text>()->GetText(),
              "最高分 7");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(ShellHelpersTest, LoadSceneSwitchesAtTheEndOfTheFrame) {
    Load();
    CUtils::LoadScene(1, false);
    // The first load came from the fixture, so a count still at 1 means that LoadScene has merely
    // asked for the switch.
    EXPECT_EQ(loads, 1) << "the caller's remaining steps still run in the old scene";
    run.Frame();
    EXPECT_EQ(loads, 2);
}

TEST_F(ShellHelpersTest, LoadSceneWithTheFaderSaysThereIsNoneAndStillSwitches) {
    Load();
    CUtils::LoadScene(1, true);
    run.Frame();
    EXPECT_EQ(loads, 2);
    // Asking for the fader costs one logged error but must not cancel the switch, so the count
    // above still reaches 2.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(ShellHelpersTest, ChildrenAreANewListInChildOrder) {
    Load([](engine::Scene& scene) {
        engine::SceneObject& parent = scene.CreateObject("Parent");
        for (const char* name : {"A", "B", "C"}) scene.CreateObject(name, &parent);
        // Parent was created last and is therefore the last root; its child 1 is B. The grandchild
        // below B must not turn up in the list, which holds direct children only.
        scene.CreateObject("Grandchild", scene.Roots().back()->Children()[1]);
    });
    engine::Transform& parent = engine::SceneObject::Find("Parent")->GetTransform();
    std::vector<engine::Transform*> children = CUtils::GetChildren(parent);
    std::vector<std::string> names;
    for (engine::Transform* child : children) names.push_back(child->Object().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
    // Emptying the returned vector must leave the transform's own children alone, hence the count
    // of 3 afterwards.
    children.clear();
    EXPECT_EQ(parent.ChildCount(), 3);
}

TEST_F(ShellHelpersTest, CurrentTimeIsTheLocalWallClockInMilliseconds) {
    Load();
    const double before = CUtils::GetCurrentTimeInMills();
    run.Clock().ShiftWallClock(-2500.5);
    // The comparison is with a fixed earlier reading, so the headless clock must not run on by
    // itself between the two calls. The half millisecond shows that fractions are kept.
    EXPECT_DOUBLE_EQ(CUtils::GetCurrentTimeInMills(), before - 2500.5);
    EXPECT_DOUBLE_EQ(CUtils::GetCurrentTimeInMills(), engine::Time::WallClockMs());
}

TEST_F(ShellHelpersTest, MoveLocalZKeepsXAndY) {
    Load([](engine::Scene& scene) {
        engine::SceneObject& parent = scene.CreateObject("Turned");
        // With the parent turned by 90 degrees about y, the child's local z no longer lies along
        // the world's z. A move made in world space would show up in local x instead.
        parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
        scene.CreateObject("Child", &parent).GetTransform().SetLocalPosition({1, 2, 3});
    });
    engine::Transform& child = engine::SceneObject::Find("Child")->GetTransform();
    PluginExtension::MoveLocalZ(child, -0.5f);
    // The value is an offset and not a new position: 3 - 0.5 = 2.5.
    EXPECT_EQ(child.LocalPosition(), engine::Vec3(1, 2, 2.5f));
}

}  // namespace
