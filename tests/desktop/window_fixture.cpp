/*
 * Opens a real window on the arcade scene, drives it with a clock that moves one step a frame, and
 * turns its pictures into values a test can compare. The input helpers put SDL events in the
 * queue, where they wait until the next Frame pumps them, runs the engine and draws. PixelOf
 * counts y from the top, while ScreenRect, Click and MoveMouse count it from the bottom, so mixing
 * them needs a flip.
 */
#include "tests/desktop/window_fixture.h"

#include <SDL.h>

#include <cmath>
#include <random>

#include "platform/application.h"
#include "platform/engine.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "tests/support/frames_until.h"

using engine::Color;
using engine::Rect;
using engine::Vec2;

// The conversion to Vec3 drops alpha, so colours that differ in opacity alone are at distance 0.
float ColorDistance(const Color& a, const Color& b) {
    return glm::length(engine::Vec3(a) - engine::Vec3(b));
}

// The clock and the data directory are set before the window and the scene exist, so both start
// out with them. After a failed ASSERT here gtest skips the test body but still calls TearDown,
// which copes with a null window.
void WindowTest::SetUp() {
    engine::Engine::Reset();
    engine::Time::SetClock(&clock);
    // The random suffix keeps test processes that run side by side out of each other's files.
    tempDir = std::filesystem::temp_directory_path() /
              ("pipeball-window-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(tempDir);
    engine::Application::SetDataDir(tempDir);
    engine::desktop::WindowOptions options;
    options.fitToDisplay = false;
    options.vsync = vsync;
    options.multisamples = multisamples;
    options.shaderCacheDir = shaderCacheDir;
    options.bloom = bloom;
    options.worldScale = worldScale;
    engine::StartStatus status = engine::StartStatus::Started();
    window = engine::desktop::Window::Open(options, status);
    ASSERT_TRUE(window) << status.Why();
    ASSERT_EQ(window->Width(), kWidth);
    ASSERT_EQ(window->Height(), kHeight);
    scene = &desktop_test::ArcadeScene::Load();
    Frames(2);
}

void WindowTest::TearDown() {
    window.reset();
    engine::Engine::Reset();
    // The clock is a member and dies with the fixture, so the engine must let go of it here.
    engine::Time::SetClock(nullptr);
    // The error_code overload does not throw, so a directory that cannot be removed does not fail
    // the test.
    std::error_code ignored;
    std::filesystem::remove_all(tempDir, ignored);
}

bool WindowTest::Frame() {
    // Events come first so that input pushed before this call counts in this very frame, and
    // drawing comes last so that the picture shows its effect.
    bool open = window->PumpEvents();
    clock.Advance(engine::headless::FrameClock::kFrame);
    engine::Engine::RunFrame();
    window->Draw();
    return open;
}

void WindowTest::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

testing::AssertionResult WindowTest::Resize(int width, int height) {
    SDL_SetWindowSize(window->Handle(), width, height);
    // The X server answers in its own time: a few frames, a few milliseconds apart.
    const bool resized = FramesUntil([&] { return engine::Screen::Width() == width; },
                                     [&] {
                                         SDL_Delay(5);
                                         Frame();
                                     },
                                     60);
    // The wait above watches the width alone, so the height still has to be checked.
    if (resized && engine::Screen::Height() == height) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "the screen is " << engine::Screen::Width() << "x" << engine::Screen::Height()
           << ", not " << width << "x" << height;
}

Vec2 WindowTest::PixelOf(const engine::Vec3& world) const {
    engine::Vec3 screen = scene->camera->WorldToScreenPoint(world);
    return {screen.x, static_cast<float>(window->Height()) - screen.y};
}

Rect WindowTest::ScreenRect(const engine::Component& element) const {
    Rect r = element.GetComponent<engine::RectTransform>()->CanvasRect();
    // Canvas units become pixels here: at a scale of 0.75 an element 600 wide covers 450. At least
    // one canvas must be active, since front() needs a list that is not empty.
    float scale = engine::Canvas::ActiveCanvases().front()->ScaleFactor();
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

Color WindowTest::Mean(const engine::desktop::Pixels& pixels, const Rect& area) {
    Color sum(0.0f);
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            // The area's rows count up from the bottom and the picture's down from the top: at
            // height 1280, y 0 reads row 1279.
            sum += pixels.At(x, pixels.height - 1 - y);
            ++count;
        }
    }
    // An area without a whole pixel gives zero in every channel instead of dividing by zero.
    return count ? sum / static_cast<float>(count) : sum;
}

// Values run row by row from the bottom of the area, so masks of the same area can be compared
// index by index.
std::vector<bool> WindowTest::BrightMask(const engine::desktop::Pixels& pixels, const Rect& area,
                                         float level) {
    std::vector<bool> mask;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            Color c = pixels.At(x, pixels.height - 1 - y);
            mask.push_back(c.r > level && c.g > level && c.b > level);
        }
    }
    return mask;
}

// SDL copies the event into its queue, so a caller's local may go out of scope. A result of 0
// would mean that an event filter dropped it.
void WindowTest::Push(SDL_Event event) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void WindowTest::Click(Vec2 screenPoint, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window->Handle());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<int>(screenPoint.x);
    // SDL counts y from the top of the window, the screen point from the bottom.
    e.button.y = window->Height() - static_cast<int>(screenPoint.y);
    Push(e);
}

void WindowTest::MoveMouse(Vec2 screenPoint) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window->Handle());
    e.motion.x = static_cast<int>(screenPoint.x);
    e.motion.y = window->Height() - static_cast<int>(screenPoint.y);
    Push(e);
}

void WindowTest::Key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(window->Handle());
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    Push(e);
}

std::vector<std::filesystem::path> WindowTest::PressScreenshotKey() {
    Key(SDL_SCANCODE_F12, true);
    Key(SDL_SCANCODE_F12, false);
    Frame();
    std::vector<std::filesystem::path> shots;
    // The listing does not enter subdirectories, and it includes pictures left by earlier presses
    // in the same test.
    for (const auto& entry : std::filesystem::directory_iterator(tempDir)) {
        if (entry.path().filename().string().starts_with("pipeball-")) shots.push_back(entry);
    }
    return shots;
}
