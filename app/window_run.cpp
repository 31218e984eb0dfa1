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

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "app/desktop_places.h"
#include "app/game_replays.h"
#include "app/game_startup.h"
#include "app/script_player.h"
#include "flavour/game_config.h"
#include "platform/application.h"
#include "platform/assets.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/sdl_url_opener.h"
#include "platform/desktop/window.h"
#include "platform/durable_file.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/replay_session.h"
#include "platform/screen.h"
#include "platform/startup_trace.h"
#include "platform/time.h"
#include "sdk/java_side.h"
#include "sdk/u8sdk_interface.h"

namespace {

engine::desktop::WindowOptions WindowOptionsFrom(const Options& options) {
    engine::desktop::WindowOptions window;
    window.screenshotDir = desktop_places::PicturesDir();
    const CacheFolders caches = PrepareCacheFolders(options);
    window.shaderCacheDir = caches.shaders;
    window.fontSubsetDir = caches.fonts;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.fitToDisplay = !options.windowSizeGiven;
    window.fullscreen = options.fullscreen;
    window.bloom = ChosenBloom(options.bloom, GameConfig::Current().look.bloom);
    window.worldScale = options.worldScale;
    window.title = kGameTitle;
    window.icon = engine::Assets::Path("icon.png");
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
    ~GameAudio() { engine::AudioDevice::Set(nullptr); }
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    // The end of the run: the game falls silent at once, and the device stays open for the
    // system to close with the process; closing it here would wait for its last buffers, of
    // silence, to play out.
    void SilenceForExit() {
        engine::AudioDevice::Set(nullptr);
        if (mixer_) mixer_->Silence();
    }

  private:
    std::unique_ptr<engine::desktop::MixerAudio> mixer_;
};

// Lowers the calling thread's priority, and so that of every thread it goes on to start. The
// JVM started from such a thread keeps its compiler, collector and helpers behind the game's own
// threads: on a busy machine they never take a core from the window opening or from a frame,
// while the game's calls into Java run on the game's threads at their own priority.
void RunBehindTheGame() {
    constexpr int kBehind = 10;
    if (setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBehind) != 0) {
        engine::Log::Info("the Java side runs at the game's priority: " +
                          std::string(std::strerror(errno)));
    }
}

// The Java side, started on a thread of its own once the first frame is on the screen: nothing
// on the way there waits for the JVM or shares the machine with it. The game's requests to the
// Java side are kept meanwhile; the engine's thread (the scenes' thread until the window joins
// the engine) hears the outcome at the start of the first frame after it. No frame waits for it:
// a question that needs the Java side's answer is answered then.
class StartingJavaSide {
  public:
    // A replay's Java side is the recording: none is started, and it starts and comes up (or
    // does not) where the recorded one did.
    explicit StartingJavaSide(const Options& options)
        : launch_(PrepareJavaSide(options)), started_(!options.replay.empty()) {
        if (!started_) SetJavaSideStarting();
    }
    StartingJavaSide(const StartingJavaSide&) = delete;
    StartingJavaSide& operator=(const StartingJavaSide&) = delete;

    // Engine thread; later calls do nothing.
    void Start() {
        if (started_) return;
        started_ = true;
        launched_ = std::async(std::launch::async, [this] {
            engine::StartupPhase phase("JVM");
            RunBehindTheGame();
            return LaunchJavaSide(launch_);
        });
    }

    // Engine thread, before each frame.
    void ConnectIfUp() {
        if (launched_.valid() &&
            launched_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            ConnectJavaSide(launched_.get());
        }
    }

    // Engine thread, at the end of the run. A quit before the JVM is up does not wait for it:
    // what the game has asked for by then (the login, the banner) has no use once it is gone,
    // and the Java side keeps nothing that must be handed to it on the way out.
    void Abandon() {
        ConnectIfUp();
        if (JavaSideStarting()) {
            U8SDKInterface::DropKeptRequests("the game quit before the Java side was up");
        }
    }

  private:
    const DesktopJavaLaunch launch_;
    bool started_;
    std::future<engine::StartStatus> launched_;
};

// One frame of the engine, once the Java side has been heard from if it is up.
void RunFrame(StartingJavaSide& java) {
    java.ConnectIfUp();
    engine::StartupPhase phase("scene");
    engine::Engine::RunFrame();
}

// A replay in the window, at the recording's pace times `speed`: each recorded frame runs once
// its time has come, several before one picture when the display is slower, and a script's
// screenshot sees every frame drawn. The exit status: 1 when a script's command failed.
int PlayReplay(engine::desktop::Window& window, StartingJavaSide& java,
               std::optional<ScriptPlayer>& script, double speed, bool& drawn) {
    using Clock = std::chrono::steady_clock;
    constexpr int kMostFramesPerPicture = 64;
    const Clock::time_point started = Clock::now();
    const double firstAt = engine::ReplaySession::NextFrameAt();
    while (engine::ReplaySession::FramesLeft() && !engine::Application::QuitRequested() &&
           window.PumpEvents()) {
        const double due = std::chrono::duration<double>(Clock::now() - started).count() * speed;
        int ran = 0;
        while (engine::ReplaySession::FramesLeft() && ran < kMostFramesPerPicture &&
               engine::ReplaySession::NextFrameAt() - firstAt <= due) {
            if (script && !script->RunDue(engine::ReplaySession::BackendTime())) return 1;
            RunFrame(java);
            drawn = false;
            ++ran;
            if (script) {
                window.Draw();
                drawn = true;
            }
        }
        if (!drawn) window.Draw();
        drawn = true;
        if (ran == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
}

// The scenes up to the first frame that can be shown, on a thread of their own while the window
// opens: the engine is theirs until the window joins it.
engine::StartStatus StartScenes(const Options& options, StartingJavaSide& java) {
    {
        engine::StartupPhase phase("scene");
        if (auto status = OpenScenes(options); !status) return status;
    }
    do {
        RunFrame(java);
    } while (!engine::Engine::SceneReady());
    return engine::StartStatus::Started();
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

// A player's console gets the errors only, unless `--verbose` asks for every line; the whole log
// goes to a file: the one asked for, else where the desktop keeps such state. One it cannot keep
// there (a folder or a file that is not its own) is no reason not to play.
void KeepDesktopLog(const Options& options) {
    engine::Log::SetConsoleShowsInfo(options.verbose);
    if (!options.logFile.empty()) return;  // the game's start-up opens it
    const std::filesystem::path file = desktop_places::StateLogFile();
    std::string problem = engine::CreatePrivateDirectory(file.parent_path());
    if (problem.empty()) problem = engine::Log::SetFile(file);
    if (!problem.empty()) engine::Log::Error("no log is kept in " + file.string() + ": " + problem);
}

// A window run is the process's last act. Once the game has quit (every component told, the
// store saved and synced, the Java side's own exit long done), the process ends without taking
// the window, its GL context and the audio device down one by one: the system frees them all at
// once with the process, where doing it here waits for the driver's threads to stop and the
// audio device to drain, a window that lingers after the player has quit.
[[noreturn]] void EndProcess(int status) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace

int RunWindow(const Options& commandLine) {
    // Before any thread: it writes the environment.
    engine::desktop::Window::LimitSoftwareRasteriserThreads();
    KeepDesktopLog(commandLine);
    Options options = commandLine;
    if (auto status = LoadReplay(options); !status) {
        engine::Log::Error(status.Why());
        return 1;
    }
    std::unique_ptr<engine::desktop::Window> window;
    std::optional<ScriptPlayer> script;
    bool drawn = true;  // the window shows the last frame run
    if (!options.script.empty()) {
        script.emplace(LoadScript(options.script, /*windowed=*/true), std::cout,
                       [&window, &drawn](const std::filesystem::path& png) {
                           if (window && !drawn) window->Draw();
                           drawn = true;
                           return window && window->SaveScreenshot(png);
                       });
    }
    // An idle home screen plays a demo, unless a bot or a script is already at the controls.
    if (!options.attractMode) options.attractMode = !options.autoplay && !script;
    if (auto status = PrepareGame(options); !status) {
        engine::Log::Error(status.Why());
        return 1;
    }
    // The JVM takes about as long to start as the window takes to open: it waits for the first
    // frame, which needs neither it nor the Java side.
    StartingJavaSide java(options);
    std::optional<GameAudio> audio;
    std::optional<DesktopUrls> urls;
    std::shared_future<engine::StartStatus> scenes;
    auto startScenes = [&](int width, int height) {
        audio.emplace();
        urls.emplace();
        // The size the window opens at, until it tells the engine the one it got.
        engine::Screen::SetSize(width, height);
        scenes = std::async(std::launch::async, [&] { return StartScenes(options, java); }).share();
        return [scenes] { return static_cast<bool>(scenes.get()); };
    };
    engine::StartStatus opened = engine::StartStatus::Started();
    window = engine::desktop::Window::Open(WindowOptionsFrom(options), opened, startScenes);
    engine::StartStatus started = scenes.valid() ? scenes.get() : engine::StartStatus::Started();
    if (!window) {
        std::cerr << "pipeball: " << opened.Why()
                  << "; without a window try: " << kHeadlessDemoCommand << "\n";
        return 1;
    }
    if (!started) {
        engine::Log::Error(started.Why());
        return 1;
    }
    window->JoinEngine();
    if (engine::ReplaySession::Playing()) {
        window->Draw();
        int status = PlayReplay(*window, java, script, options.replaySpeed, drawn);
        audio->SilenceForExit();
        if (!StopGame(options)) status = 1;
        window->FinishFontSubsets();
        EndProcess(status);
    }
    std::optional<double> end = RunDuration(options, script ? &*script : nullptr);
    const auto framesDone = [&] {
        return options.frames &&
               window->PresentedFrames() >= static_cast<std::uint64_t>(*options.frames);
    };
    // The first picture is the scene as its thread left it, ready to be seen: the texts and
    // pictures made ready while the window opened are exactly its own.
    window->Draw();
    int status = 0;
    // A run that ends with its last frame has no use for the Java side: it is not started.
    while (!framesDone() && !engine::Application::QuitRequested() && window->PumpEvents()) {
        java.Start();
        double now = engine::ReplaySession::BackendTime();
        if (end && now >= *end) break;
        if (script && !script->RunDue(now)) {
            status = 1;
            break;
        }
        RunFrame(java);
        window->Draw();
    }
    audio->SilenceForExit();
    java.Abandon();
    if (!StopGame(options)) status = 1;
    // A run as short as one frame still leaves the next launch its fonts' subsets.
    window->FinishFontSubsets();
    EndProcess(status);
}

#endif
