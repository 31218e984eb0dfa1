// The game in a browser: the window backend on a WebGL 2 canvas that fills the page, frames run
// by the browser (one per display refresh, none while the page is hidden), the channel SDK
// through the page's channel object, the data directory kept in the browser's storage.
#include <emscripten.h>

#include <SDL.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/game_startup.h"
#include "app/options.h"
#include "flavour/game_config.h"
#include "platform/application.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/window.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/web/page_glue.h"
#include "platform/web/page_state.h"
#include "sdk/java_side.h"

namespace {

// The window opens at the page's size; from then on SDL keeps the canvas at the size the page's
// style gives it (the whole page), at the display's pixel density, through every resize and turn.
engine::desktop::WindowOptions WindowOptionsFor(const Options& options) {
    engine::desktop::WindowOptions window;
    window.width = engine::web::PageWidth();
    window.height = engine::web::PageHeight();
    window.fitToDisplay = false;
    // The browser paces the frames.
    window.vsync = false;
    window.bloom = ChosenBloom(options.bloom, GameConfig::Current().look.bloom);
    window.worldScale = options.worldScale;
    window.title = kGameTitle;
    return window;
}

// Everything a frame needs, for as long as the page lives: the browser calls the loop after main
// has returned.
struct WebGame {
    Options options;
    std::unique_ptr<engine::desktop::MixerAudio> audio;
    std::unique_ptr<engine::desktop::Window> window;
};

// How many CSS pixels of the page one drawn pixel of the canvas is.
float CssPerPixel(const engine::desktop::Window& window) {
    int cssWidth = 0;
    int cssHeight = 0;
    SDL_GetWindowSize(window.Handle(), &cssWidth, &cssHeight);
    return window.Width() > 0 ? static_cast<float>(cssWidth) / window.Width() : 1.0f;
}

void RunFrame(void* state) {
    auto& game = *static_cast<WebGame*>(state);
    if (!game.window->PumpEvents() || engine::Application::QuitRequested()) {
        emscripten_cancel_main_loop();
        StopGame(game.options);
        return;
    }
    engine::Engine::RunFrame();
    game.window->Draw();
    if (game.window->PresentedFrames() > 0) engine::web::FirstFrameShown();
}

void OpenAudio(WebGame& game) {
    engine::StartStatus status = engine::StartStatus::Started();
    game.audio = engine::desktop::MixerAudio::Open(status);
    if (!game.audio) engine::Log::Error("no sound: " + status.Why());
    engine::AudioDevice::Set(game.audio.get());
}

int Start(WebGame& game) {
    if (auto status = PrepareGame(game.options); !status) {
        engine::Log::Error(status.Why());
        return 1;
    }
    engine::web::KeepDataInBrowser();
    // The page's channel object stands where the Java side's activity does.
    SetJavaSideReady(true);
    OpenAudio(game);
    engine::StartStatus opened = engine::StartStatus::Started();
    game.window = engine::desktop::Window::Open(WindowOptionsFor(game.options), opened);
    if (!game.window) {
        engine::Log::Error(opened.Why());
        return 1;
    }
    if (auto status = OpenScenes(game.options); !status) {
        engine::Log::Error(status.Why());
        return 1;
    }
    const engine::desktop::Window& window = *game.window;
    engine::web::AnswerStateWith([&window] { return engine::web::PageState(CssPerPixel(window)); });
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    static WebGame game;
    try {
        game.options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "pipeball: " << e.what() << "\n";
        return 2;
    }
    // No shader binaries or font subsets are kept between visits.
    game.options.cacheDir.clear();
    if (int status = Start(game); status != 0) return status;
    // The browser calls each frame, at its display's rate; main returns to it now.
    emscripten_set_main_loop_arg(RunFrame, &game, 0, false);
    return 0;
}
