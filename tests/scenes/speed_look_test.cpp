#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/material.h"
#include "run/pipe.h"
#include "scenes/speed_look.h"
#include "tests/game_scene_fixture/game_scene_test.h"

namespace {

class SpeedLookTest : public GameSceneTest {
  protected:
    engine::Camera& Camera() const { return *engine::Camera::Main(); }
    const scenes::SpeedLook& Look() const { return *Camera().GetComponent<scenes::SpeedLook>(); }
    engine::Color Streaks() const { return Look().shifts.front().material->GetColor(); }
};

// A fast run looks fast: the view widens, the stripes warm and the corners close in, each
// following a rise of the speed smoothly rather than in a step, and all back at once when a new
// run starts at the starting speed.
TEST_F(SpeedLookTest, TheViewWidensAndTheStreaksWarmAsTheTrackSpeedsUp) {
    LoadMain();
    run.RunFor(0.5);
    const float calmView = Camera().fieldOfView;
    const float calmVignette = Camera().vignette.strength;
    const engine::Color calmStreaks = Streaks();

    Pipe::MOVE_SPEED = Pipe::kStartSpeed + 0.3f;  // the speed at a score of about 160
    run.RunFor(0.1);
    const float rising = Camera().fieldOfView;
    run.RunFor(2.0);
    const float fast = Camera().fieldOfView;
    EXPECT_GT(rising, calmView + 0.5f) << "on its way";
    EXPECT_GT(fast, rising + 2.0f);
    EXPECT_GT(fast, calmView + 8.0f) << "a difference the player sees";
    EXPECT_GT(Camera().vignette.strength, calmVignette + 0.1f);
    EXPECT_GT(Streaks().a, calmStreaks.a + 0.1f);
    EXPECT_LT(Streaks().b, calmStreaks.b - 0.2f) << "warmer";

    Pipe::MOVE_SPEED = Pipe::kStartSpeed;
    run.Frame();
    EXPECT_NEAR(Camera().fieldOfView, calmView, 0.01f);
    EXPECT_EQ(Streaks(), calmStreaks);
}

// Behind the game-over screen the world recedes into the sky's colour once the crash has been
// seen, and comes back with a revive.
TEST_F(SpeedLookTest, TheWorldRecedesBehindTheGameOverScreenAfterTheCrash) {
    LoadMain();
    const float fogEnd = Camera().fogEnd;
    Click("Canvas/HomePanel/PlayButton");
    Crash();
    EXPECT_GT(Camera().fogEnd, fogEnd * 0.5f) << "the crash is seen first";
    run.RunFor(1.5);
    EXPECT_LT(Camera().fogEnd, 3.0f);
    Game().continuePanel->SetActive(false);
    Game().gameoverPanel->SetActive(false);
    run.RunFor(1.0);
    EXPECT_FLOAT_EQ(Camera().fogEnd, fogEnd);
}

}  // namespace
