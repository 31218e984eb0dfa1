#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/desktop/window.h"
#include "platform/headless/frame_clock.h"
#include "platform/ui/rect_transform.h"
#include "tests/desktop/arcade_scene.h"

// A real window (under Xvfb with Mesa's software GL in the test run) showing the arcade scene,
// driven frame by frame on a virtual clock. Input goes in as SDL events, as the window would get
// them from the system.
class WindowTest : public testing::Test {
  public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

  protected:
    void SetUp() override;
    void TearDown() override;

    // One frame of the game's loop; false once the window has closed.
    bool Frame();
    void Frames(int count);
    // Sets the window's size and runs frames until the screen has it.
    [[nodiscard]] testing::AssertionResult Resize(int width, int height);
    engine::desktop::Pixels Shot() { return window->Capture(); }

    // Where a world point is drawn, in pixels from the top left.
    engine::Vec2 PixelOf(const engine::Vec3& world) const;
    // A UI element's rectangle in pixels (origin at the bottom left, as the canvas has it).
    engine::Rect ScreenRect(const engine::Component& element) const;
    static engine::Color Mean(const engine::desktop::Pixels& pixels, const engine::Rect& area);
    // Pixels in `area` brighter than `level` on every channel, as a mask.
    static std::vector<bool> BrightMask(const engine::desktop::Pixels& pixels,
                                        const engine::Rect& area, float level);

    void Push(SDL_Event event);
    void Click(engine::Vec2 screenPoint, bool down);
    void MoveMouse(engine::Vec2 screenPoint);
    void Key(SDL_Scancode code, bool down);
    // Presses and releases the screenshot key, runs a frame, and lists the pictures it saved.
    std::vector<std::filesystem::path> PressScreenshotKey();

    // Set before SetUp to open the window with this anti-aliasing.
    int multisamples = engine::desktop::WindowOptions::kAutomatic;
    // Set before SetUp to keep the shader programs there.
    std::filesystem::path shaderCacheDir;
    // Set before SetUp to pace frames to the display, as the game does.
    bool vsync = false;
    // Set before SetUp to force the bloom on or off.
    std::optional<bool> bloom;
    // Set before SetUp to draw the world at this share of the window's size.
    std::optional<float> worldScale;
    engine::headless::FrameClock clock;
    std::unique_ptr<engine::desktop::Window> window;
    desktop_test::ArcadeScene* scene = nullptr;
    std::filesystem::path tempDir;
};

// Distance between colours in RGB.
float ColorDistance(const engine::Color& a, const engine::Color& b);
