// The first frame's texts and pictures, made ready on another thread while the window opens,
// against the same frame drawn with nothing made ready.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/desktop/window.h"
#include "platform/engine.h"
#include "platform/headless/frame_clock.h"
#include "platform/screen.h"
#include "platform/startup_trace.h"
#include "platform/time.h"
#include "tests/desktop/arcade_scene.h"

namespace {

using engine::desktop::Pixels;
using engine::desktop::Window;

// The arcade scene with pictures on the world and the UI, and its score as it stood when it
// started.
desktop_test::ArcadeScene& StartScene(int width, int height) {
    engine::Screen::SetSize(width, height);
    auto& scene = desktop_test::ArcadeScene::Load();
    scene.ball->InstanceMaterial().texture = "skin_3.png";
    scene.badge->sprite = "switch_on";
    scene.badgeGroup->alpha = 1;
    scene.score->text = "0";
    engine::Engine::RunFrame();
    return scene;
}

// The first frame of a window that starts the scene while it opens (so its texts and pictures are
// made ready meanwhile) or once it is open; the score changes after the scene has started.
Pixels FirstFrame(bool startWhileOpening) {
    engine::Engine::Reset();
    engine::headless::FrameClock clock;
    engine::Time::SetClock(&clock);
    engine::desktop::WindowOptions options;
    options.fitToDisplay = false;
    options.vsync = false;
    desktop_test::ArcadeScene* scene = nullptr;
    engine::StartStatus status = engine::StartStatus::Started();
    std::unique_ptr<Window> window;
    if (startWhileOpening) {
        window = Window::Open(options, status, [&](int width, int height) {
            scene = &StartScene(width, height);
            return [] { return true; };
        });
    } else {
        window = Window::Open(options, status);
        if (window) scene = &StartScene(window->Width(), window->Height());
    }
    if (!window) {
        ADD_FAILURE() << status.Why();
        return {};
    }
    window->JoinEngine();
    scene->score->text = "8042";
    Pixels shot = window->Capture();
    window.reset();
    engine::Engine::Reset();
    engine::Time::SetClock(nullptr);
    return shot;
}

bool HasPhase(const std::string& name) {
    auto phases = engine::StartupTrace::Phases();
    return std::any_of(phases.begin(), phases.end(),
                       [&](const auto& entry) { return entry.phase == name; });
}

TEST(FirstFrameTest, WhatWasMadeReadyDrawsAsWhatIsMadeAtTheFirstFrame) {
    engine::StartupTrace::Restart();
    Pixels prepared = FirstFrame(true);
    // The pictures were decoded while the window opened, not at the first frame.
    EXPECT_TRUE(HasPhase("pictures"));
    Pixels drawn = FirstFrame(false);
    ASSERT_EQ(prepared.width, drawn.width);
    ASSERT_EQ(prepared.height, drawn.height);
    ASSERT_FALSE(drawn.rgba.empty());
    // Every pixel alike: the score shows its new digits, not the ones made ready for it.
    auto [at, other] =
        std::mismatch(prepared.rgba.begin(), prepared.rgba.end(), drawn.rgba.begin());
    EXPECT_TRUE(at == prepared.rgba.end())
        << "first difference at pixel " << (at - prepared.rgba.begin()) / 4;
}

}  // namespace
