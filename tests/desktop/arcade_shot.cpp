// Renders the arcade test scene once and writes it as a PNG: for looking at the renderer.
#include <cstdio>

#include "platform/desktop/window.h"
#include "platform/engine.h"
#include "platform/headless/frame_clock.h"
#include "platform/time.h"
#include "tests/desktop/arcade_scene.h"

// Exits with 2 when the output path is missing, 1 when the window cannot open or the picture
// cannot be saved, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: arcade_shot OUT.png\n");
        return 2;
    }
    // Time moves only when this clock is advanced, so the picture does not depend on how fast the
    // machine runs.
    engine::headless::FrameClock clock;
    engine::Time::SetClock(&clock);
    engine::StartStatus status = engine::StartStatus::Started();
    engine::desktop::WindowOptions options;
    options.fitToDisplay = false;
    auto window = engine::desktop::Window::Open(options, status);
    if (!window) {
        std::fprintf(stderr, "%s\n", status.Why().c_str());
        return 1;
    }
    desktop_test::ArcadeScene::Load();
    for (int i = 0; i < 3; ++i) {
        // The clock steps before RunFrame so that the frame sees the new time, and Draw follows to
        // show its result.
        window->PumpEvents();
        clock.Advance(engine::headless::FrameClock::kFrame);
        engine::Engine::RunFrame();
        window->Draw();
    }
    return window->SaveScreenshot(argv[1]) ? 0 : 1;
}
