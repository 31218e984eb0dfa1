// A window whose picture does not change draws and presents nothing, and goes on drawing as soon
// as anything it shows changes: a mesh, a material, a text, a panel, a tween, a timer's work.
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/routine.h"
#include "platform/tween.h"
#include "platform/ui/panel_tag.h"
#include "tests/desktop/window_fixture.h"

namespace {

using desktop_test::ArcadeScene;
using engine::Color;
using engine::Vec3;

class StillScreenTest : public WindowTest {
  protected:
    // Frames presented over `frames` frames.
    std::uint64_t PresentedOver(int frames) {
        const std::uint64_t before = window->PresentedFrames();
        Frames(frames);
        return window->PresentedFrames() - before;
    }
    // Runs frames until one presents nothing (at most `bound`); how many presented.
    std::uint64_t PresentedUntilStill(int bound) {
        std::uint64_t presented = 0;
        for (int i = 0; i < bound; ++i) {
            const std::uint64_t frame = PresentedOver(1);
            if (frame == 0) return presented;
            presented += frame;
        }
        ADD_FAILURE() << "still presenting after " << bound << " frames";
        return presented;
    }
};

engine::Routine RecolourLater(engine::MeshRenderer* ring) {
    co_await engine::WaitSeconds{0.5};
    ring->InstanceMaterial().SetColor("_Color", Color(0.2f, 0.9f, 0.2f, 1));
}

TEST_F(StillScreenTest, NothingIsPresentedUntilSomethingShownChanges) {
    struct Change {
        std::string what;
        std::function<void(ArcadeScene&)> make;
    };
    const std::vector<Change> changes = {
        {"a mesh moves",
         [](ArcadeScene& s) {
             s.ball->GetTransform().Translate({0.1f, 0, 0});
         }},
        {"a material is recoloured",
         [](ArcadeScene& s) { s.ring->InstanceMaterial().SetColor("_Color", Color(1)); }},
        {"the camera's background changes",
         [](ArcadeScene& s) { s.camera->backgroundColor = Color(0.3f, 0.1f, 0.1f, 1); }},
        {"a text changes", [](ArcadeScene& s) { s.score->text = "8"; }},
        {"an image is tinted", [](ArcadeScene& s) { s.badge->color = Color(1, 0, 0, 1); }},
        {"a group fades", [](ArcadeScene& s) { s.badgeGroup->alpha = 0.2f; }},
        {"a mesh is hidden", [](ArcadeScene& s) { s.ruby->visible = false; }},
    };
    PresentedUntilStill(10);
    ASSERT_EQ(PresentedOver(20), 0u) << "a still screen is presented again";
    for (const Change& change : changes) {
        change.make(*scene);
        EXPECT_GE(PresentedUntilStill(10), 1u) << change.what;
        EXPECT_EQ(PresentedOver(5), 0u) << "after " << change.what;
    }
}

TEST_F(StillScreenTest, ATweenPresentsEveryFrameUntilItEnds) {
    PresentedUntilStill(10);
    engine::Tweens::Scale(scene->ring->Object(), Vec3(1.2f), 0.5f);
    // 0.5 s at 60 frames a second, give or take the frame it starts and ends on.
    const std::uint64_t presented = PresentedUntilStill(60);
    EXPECT_GE(presented, 25u);
    EXPECT_LE(presented, 34u);
}

TEST_F(StillScreenTest, ARoutineThatWaitsOnAStillScreenStillRunsOnTime) {
    PresentedUntilStill(10);
    scene->ring->StartRoutine(RecolourLater(scene->ring));
    EXPECT_EQ(PresentedOver(28), 0u) << "before the routine's time";
    EXPECT_EQ(PresentedOver(4), 1u) << "the routine recoloured the ring at 0.5 s";
    EXPECT_EQ(PresentedOver(5), 0u);
}

TEST_F(StillScreenTest, AClosingPanelPresentsItsAfterimageUntilItIsGone) {
    scene->badgeGroup->Object().SetTag(engine::kPanelTag);
    PresentedUntilStill(10);
    scene->badgeGroup->Object().SetActive(false);
    const std::uint64_t presented = PresentedUntilStill(60);
    EXPECT_GT(presented, 5u) << "the afterimage sinks and fades";
}

TEST_F(StillScreenTest, AnUncoveredWindowIsDrawnAgain) {
    PresentedUntilStill(10);
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.windowID = SDL_GetWindowID(window->Handle());
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    Push(exposed);
    EXPECT_EQ(PresentedOver(1), 1u);
    EXPECT_EQ(PresentedOver(5), 0u);
}

TEST_F(StillScreenTest, TheScreenshotKeyDrawsAStillScreen) {
    PresentedUntilStill(10);
    EXPECT_EQ(PressScreenshotKey().size(), 1u);
}

// With vsync a still frame waits out the display's period, or until an event comes: the event
// that ends the wait is still the game's.
class PacedStillScreenTest : public StillScreenTest {
  protected:
    void SetUp() override {
        vsync = true;
        StillScreenTest::SetUp();
    }
};

TEST_F(PacedStillScreenTest, AKeyThatEndsAStillFramesWaitReachesTheGame) {
    PresentedUntilStill(10);
    window->Draw();  // a still frame: the wait before the key leaves nothing behind
    Key(SDL_SCANCODE_RIGHT, true);
    window->Draw();  // a still frame, its wait cut short by the key
    Frame();
    EXPECT_EQ(engine::Input::GetAxisRaw("Horizontal"), 1.0f);
    Key(SDL_SCANCODE_RIGHT, false);
    Frame();
    EXPECT_EQ(engine::Input::GetAxisRaw("Horizontal"), 0.0f);
}

}  // namespace
