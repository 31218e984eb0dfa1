#include "app/window_run.h"

#include <iostream>

namespace {

// What to run when there is no window to play in.
constexpr const char* kHeadlessDemoCommand = "pipeball --headless --autoplay --seconds 60";

}  // namespace

#ifndef PIPEBALL_HAVE_DESKTOP

int RunWindow(const Options&) {
    std::cerr << "pipeball: this build has no window; try: " << kHeadlessDemoCommand << "\n";
    return 1;
}

#else

#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "app/desktop_places.h"
#include "app/game_startup.h"
#include "app/script_player.h"
#include "autoplay/attract_mode.h"
#include "platform/application.h"
#include "platform/config.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/sdl_url_opener.h"
#include "platform/desktop/window.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/startup_trace.h"
#include "platform/time.h"

namespace {

engine::desktop::WindowOptions WindowOptionsFrom(const Options& options) {
    engine::desktop::WindowOptions window;
    window.screenshotDir = desktop_places::PicturesDir();
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.fitToDisplay = !options.windowSizeGiven;
    window.fullscreen = options.fullscreen;
    window.bloom = ChosenBloom(options.bloom, engine::Config::Get());
    window.title = "pipeball";
    return window;
}

// The engine's audio device for as long as it lives. Sound is part of the game, but a machine
// without an audio device still plays it, silently.
class GameAudio {
  public:
    GameAudio() {
        engine::StartupPhase phase("sounds");
        engine::StartStatus status = engine::StartStatus::Started();
        mixer_ = engine::desktop::MixerAudio::Open(status);
        if (!mixer_) engine::Log::Error("no sound: " + status.Why());
        engine::AudioDevice::Set(mixer_.get());
    }
    ~GameAudio() {
        engine::AudioDevice::Set(nullptr);
        if (closing_.joinable()) closing_.join();
    }
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    // Silences the game and closes the device on a thread of its own: closing waits for the
    // device's last buffer to play out, which the quit's final save need not wait for.
    void CloseWhileQuitting() {
        engine::AudioDevice::Set(nullptr);
        closing_ = std::thread([mixer = std::move(mixer_)]() mutable { mixer.reset(); });
    }

  private:
    std::unique_ptr<engine::desktop::MixerAudio> mixer_;
    std::thread closing_;
};

engine::StartStatus OpenScenesTraced(const Options& options) {
    engine::StartupPhase phase("scene");
    return OpenScenes(options);
}

// The desktop's own handler for web addresses (the store page), for as long as the window runs.
class DesktopUrls {
  public:
    DesktopUrls() { engine::Application::SetUrlOpener(&opener_); }
    ~DesktopUrls() { engine::Application::SetUrlOpener(nullptr); }
    DesktopUrls(const DesktopUrls&) = delete;
    DesktopUrls& operator=(const DesktopUrls&) = delete;

  private:
    engine::desktop::SdlUrlOpener opener_;
};

// Started from the desktop's menu, the game has nobody reading its standard error: it keeps
// its log where the desktop keeps such state instead.
Options WithDesktopLog(Options options) {
    if (!options.logFile.empty() || !desktop_places::StartedWithoutTerminal()) return options;
    options.logFile = desktop_places::StateLogFile();
    std::error_code error;
    std::filesystem::create_directories(options.logFile.parent_path(), error);
    return options;
}

}  // namespace

int RunWindow(const Options& commandLine) {
    const Options options = WithDesktopLog(commandLine);
    std::unique_ptr<engine::desktop::Window> window;
    std::optional<ScriptPlayer> script;
    if (!options.script.empty()) {
        script.emplace(LoadScript(options.script, /*windowed=*/true), std::cout,
                       [&window](const std::filesystem::path& png) {
                           return window && window->SaveScreenshot(png);
                       });
    }
    if (auto status = PrepareGame(options); !status) {
        engine::Log::Error(status.Why());
        return 1;
    }
    // The JVM takes about as long to start as the window takes to open: do both at once.
    auto java = std::async(std::launch::async, [&options] {
        engine::StartupPhase phase("JVM");
        StartJavaSide(options);
    });
    engine::StartStatus opened = engine::StartStatus::Started();
    window = engine::desktop::Window::Open(WindowOptionsFrom(options), opened);
    {
        engine::StartupPhase phase("waiting for JVM");
        java.wait();
    }
    if (!window) {
        std::cerr << "pipeball: " << opened.Why()
                  << "; without a window try: " << kHeadlessDemoCommand << "\n";
        return 1;
    }
    GameAudio audio;
    DesktopUrls urls;
    if (auto status = OpenScenesTraced(options); !status) {
        engine::Log::Error(status.Why());
        return 1;
    }
    // An idle home screen plays a demo, unless a bot or a script is already at the controls.
    if (!options.autoplay && !script) EnableAttractMode();
    std::optional<double> end = RunDuration(options, script ? &*script : nullptr);
    int status = 0;
    while (!engine::Application::QuitRequested() && window->PumpEvents()) {
        double now = engine::Time::RealTime();
        if (end && now >= *end) break;
        if (script && !script->RunDue(now)) {
            status = 1;
            break;
        }
        {
            engine::StartupPhase phase("scene");
            engine::Engine::RunFrame();
        }
        window->Draw();
        if (options.frames &&
            window->PresentedFrames() >= static_cast<std::uint64_t>(*options.frames)) {
            break;
        }
    }
    audio.CloseWhileQuitting();
    StopGame(options);
    return status;
}

#endif
