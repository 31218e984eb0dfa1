/*
 * Checks that a scene switch through CUtils::LoadScene can be covered by a fade: out to opaque,
 * then the load, then in again. LoadWithFader registers scene 1 and puts the fader on an object
 * kept across loads; the tests then ask for the switch and step the runner, reading the active
 * scene, the cover's opacity and the animator's state. Without the fader, or without asking for
 * it, the switch must still happen.
 */
#include "shell/screen_fader.h"

#include <gtest/gtest.h>

#include "platform/animator.h"
#include "platform/scene_object.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "scenes/game_master_template.h"
#include "shell/c_utils.h"
#include "tests/progress/headless_scene_test.h"

namespace {

// A scene with the game's screen fader on an object that survives scene loads, and a scene 1
// to switch to.
class ScreenFaderTest : public HeadlessSceneTest {
  protected:
    void LoadWithFader() {
        engine::SceneManager::Register(1, "Main",
                                       [](engine::Scene& s) { s.CreateObject("InMain"); });
        Load([](engine::Scene& scene) {
            auto& keeper = scene.CreateObject("Keeper");
            scenes::BuildScreenFader(scene, keeper);
            scene.CreateObject("InFirst");
        });
        // Has to come before any switch: an object that is not kept goes with its scene, and
        // fader_ would be left pointing at it.
        engine::SceneObject::KeepAcrossScenes(engine::SceneObject::Find("Keeper"));
        fader_ = ScreenFader::instance.Get();
        ASSERT_NE(fader_, nullptr);
    }

    int SceneIndex() const { return engine::SceneManager::Active()->BuildIndex(); }
    const engine::Image& Cover() const { return *fader_->GetComponent<engine::Image>(); }
    const std::string& Fade() const {
        return fader_->GetComponent<engine::Animator>()->CurrentStateName();
    }

    ScreenFader* fader_ = nullptr;
};

TEST_F(ScreenFaderTest, LoadSceneWithTheFaderFadesOutFirstAndInAfterTheLoad) {
    LoadWithFader();
    EXPECT_FALSE(Cover().enabled);
    CUtils::LoadScene(1, true);
    EXPECT_TRUE(Cover().enabled);
    EXPECT_EQ(Fade(), "ScreenFader_Out");

    runner.RunFor(0.2);
    EXPECT_EQ(SceneIndex(), 0);
    // Partly opaque after 0.2 s shows a gradual fade, with the old scene still active underneath.
    EXPECT_GT(Cover().color.a, 0.3f);
    EXPECT_LT(Cover().color.a, 0.8f);

    // The 0.2 s already run are taken off, so the time is measured from the LoadScene call. The
    // load may come no earlier than DURATION, with 1e-6 for rounding, and at most 0.05 s late.
    const double asked = engine::Time::GameTime() - 0.2;
    ASSERT_TRUE(runner.RunUntil([&] { return SceneIndex() == 1; }, 1.0));
    EXPECT_GE(engine::Time::GameTime() - asked, ScreenFader::DURATION - 1e-6);
    EXPECT_LT(engine::Time::GameTime() - asked, ScreenFader::DURATION + 0.05);
    // The new scene comes up covered and is uncovered from there.
    EXPECT_EQ(Fade(), "ScreenFader_In");
    EXPECT_TRUE(Cover().enabled);
    EXPECT_NEAR(Cover().color.a, 1.0f, 0.05f);
    EXPECT_NE(engine::SceneObject::Find("InMain"), nullptr);

    // Brackets the end of the fade-in: still covered 0.05 s before DURATION is up, uncovered 0.05
    // s after it.
    runner.RunFor(ScreenFader::DURATION - 0.05);
    EXPECT_TRUE(Cover().enabled);
    runner.RunFor(0.1);
    EXPECT_FALSE(Cover().enabled);
    EXPECT_EQ(Fade(), "Idle");
}

TEST_F(ScreenFaderTest, ALoadWithoutTheFaderNeitherCoversNorUncovers) {
    LoadWithFader();
    CUtils::LoadScene(1, false);
    runner.Frame();
    EXPECT_EQ(SceneIndex(), 1);
    EXPECT_FALSE(Cover().enabled);
    EXPECT_EQ(Fade(), "Idle");
}

TEST_F(ScreenFaderTest, WithNoFaderTheSceneStillSwitchesAndTheLackIsReported) {
    std::vector<std::string> errors;
    int sink = engine::Log::AddSink([&](engine::Log::Level level, std::string_view text) {
        if (level == engine::Log::Level::Error) errors.emplace_back(text);
    });
    engine::SceneManager::Register(1, "Main", [](engine::Scene& s) { s.CreateObject("InMain"); });
    Load([](engine::Scene& scene) { scene.CreateObject("InFirst"); });
    // The instance is static, so this confirms that no fader from another test is still around.
    ASSERT_EQ(ScreenFader::instance, nullptr);
    CUtils::LoadScene(1, true);
    runner.Frame();
    // The sink writes to the local errors by reference, so it has to be removed before the
    // function can return, which includes an early return from the assert below.
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(SceneIndex(), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no screen fader"), std::string::npos);
}

}  // namespace
