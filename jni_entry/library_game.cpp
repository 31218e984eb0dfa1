#include "jni_entry/library_game.h"

#include <chrono>
#include <condition_variable>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/desktop_java.h"
#include "app/game_startup.h"
#include "app/options.h"
#include "app/script.h"
#include "app/script_player.h"
#include "flavour/game_config.h"
#include "jni_entry/posted_input.h"
#include "jni_entry/posted_pauses.h"
#include "platform/application.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/window.h"
#include "platform/engine.h"
#include "platform/java/java_class.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "sdk/android_utils.h"
#include "sdk/java_side.h"
#include "sdk/u8sdk_interface.h"

namespace library_game {
namespace {

enum class Stage { None, Created, Running };

// What the activity's calls and the game's thread share. The stage and the options change only
// under the lock; the options are read by the game's thread after it took the Running stage.
struct Shared {
    std::mutex mutex;
    std::condition_variable stageChanged;
    Stage stage = Stage::None;
    Options options;
    bool desktopChannelSdk = false;
    int surfaceWidth = 0;
    int surfaceHeight = 0;
};

Shared& State() {
    static Shared shared;
    return shared;
}

PostedInput& Posted() {
    static PostedInput posted;
    return posted;
}

PostedPauses& Pauses() {
    static PostedPauses pauses;
    return pauses;
}

// How long a pause waits for the game to hear it: a frame or two as a rule; a frame that hangs
// for longer is reported, and the activity goes on.
constexpr auto kPauseWait = std::chrono::seconds(5);

// How long Destroy waits for the game's thread to save and end; a frame that hangs for longer
// is reported rather than waited for for ever.
constexpr auto kQuitWait = std::chrono::seconds(30);

Options ParseWindowOptions(const std::vector<std::string>& args) {
    Options options = ParseOptions(args);
    if (options.mode != Options::Mode::Window) {
        throw UsageError("the game as a library only plays in a window");
    }
    // Its frames come at the activity's pace, not a recording's; its runs are recorded all the
    // same.
    if (!options.replay.empty()) {
        throw UsageError("the game as a library does not play replays: the pipeball program does");
    }
    return options;
}

engine::desktop::WindowOptions SurfaceWindow(const Options& options, int width, int height) {
    engine::desktop::WindowOptions window;
    // A phone keeps the game's pictures with its files.
    window.screenshotDir = options.dataDir;
    const CacheFolders caches = PrepareCacheFolders(options);
    window.shaderCacheDir = caches.shaders;
    window.fontSubsetDir = caches.fonts;
    window.width = width;
    window.height = height;
    window.fitToDisplay = false;
    window.bloom = ChosenBloom(options.bloom, GameConfig::Current().look.bloom);
    window.title = "pipeball";
    // The activity says when the game goes to the background and comes back; the window's own
    // focus changes (SDL's minimise on Android) would tell it a second time.
    window.pauseWhenInactive = false;
    return window;
}

// The host activity published itself before the loop started: the game's requests go to it.
void ConnectToActivity(bool desktopChannelSdk) {
    try {
        if (CurrentActivity().Empty()) {
            throw std::runtime_error("no host activity is published");
        }
        if (desktopChannelSdk) {
            ConnectDesktopJava();
        } else {
            SetJavaSideReady(true);
        }
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string("no Java side (") + failure.what() +
                           "); login and adverts are off");
        SetJavaSideReady(false);
    }
    U8SDKInterface::CatchUpWithJavaSide();
}

// Lines from the launcher, each run at once as a one-line script.
void RunPostedScriptLines() {
    for (const std::string& line : Posted().TakeScriptLines()) {
        try {
            ScriptPlayer player(ParseScript("at 0 " + line, /*windowed=*/true), std::cout);
            // A line that fails has said why in the log; the next one runs all the same.
            player.RunDue(0);
        } catch (const ScriptError& failure) {
            engine::Log::Error(failure.what());
        }
    }
}

int PlayFrames(engine::desktop::Window& window, const Options& options) {
    std::optional<ScriptPlayer> script;
    if (!options.script.empty()) {
        script.emplace(
            LoadScript(options.script, /*windowed=*/true), std::cout,
            [&window](const std::filesystem::path& png) { return window.SaveScreenshot(png); });
    }
    window.Draw();
    Pauses().SetRunning(true);
    while (!engine::Application::QuitRequested() && window.PumpEvents()) {
        Posted().ApplyKeys();
        RunPostedScriptLines();
        if (script && !script->RunDue(engine::Time::RealTime())) return 1;
        Pauses().FrameBegins();
        engine::Engine::RunFrame();
        Pauses().FrameEnded();
        window.Draw();
    }
    return 0;
}

// The end of every run that got as far as a window, however it ends: silence, then the game
// quit (saving) and its data directory let go, before the window closes. A run none of whose
// saves reached the disk fails `status`.
class RunEnd {
  public:
    RunEnd(const Options& options, std::unique_ptr<engine::desktop::MixerAudio> mixer, int& status)
        : options_(options), mixer_(std::move(mixer)), status_(status) {
        engine::AudioDevice::Set(mixer_.get());
    }
    ~RunEnd() {
        engine::AudioDevice::Set(nullptr);
        if (!StopGame(options_)) status_ = 1;
    }
    RunEnd(const RunEnd&) = delete;
    RunEnd& operator=(const RunEnd&) = delete;

  private:
    const Options& options_;
    std::unique_ptr<engine::desktop::MixerAudio> mixer_;
    int& status_;
};

std::unique_ptr<engine::desktop::MixerAudio> OpenAudio() {
    engine::StartStatus status = engine::StartStatus::Started();
    std::unique_ptr<engine::desktop::MixerAudio> mixer = engine::desktop::MixerAudio::Open(status);
    if (!mixer) engine::Log::Error("no sound: " + status.Why());
    return mixer;
}

int PlayInWindow(const Options& options, bool desktopChannelSdk, int width, int height) {
    engine::StartStatus opened = engine::StartStatus::Started();
    std::unique_ptr<engine::desktop::Window> window =
        engine::desktop::Window::Open(SurfaceWindow(options, width, height), opened);
    if (!window) {
        engine::Log::Error("the game cannot draw on its surface: " + opened.Why());
        StopGame(options);
        return 1;
    }
    int status = 1;
    {
        RunEnd end(options, OpenAudio(), status);
        ConnectToActivity(desktopChannelSdk);
        if (engine::StartStatus scenes = OpenScenes(options); !scenes) {
            engine::Log::Error(scenes.Why());
            return 1;
        }
        status = PlayFrames(*window, options);
        // The next start finds its fonts' subsets ready.
        window->FinishFontSubsets();
    }
    return status;
}

void SetStage(Stage stage) {
    std::lock_guard lock(State().mutex);
    State().stage = stage;
    State().stageChanged.notify_all();
}

}  // namespace

void Create(const std::vector<std::string>& args, const std::string& assetsDir) {
    Shared& state = State();
    std::lock_guard lock(state.mutex);
    if (state.stage != Stage::None) throw std::runtime_error("the game has been created already");
    Options options = ParseWindowOptions(args);
    if (!assetsDir.empty()) engine::Assets::SetRoot(assetsDir);
    // Before anything reads the platform: the back and home keys ask the channel SDK to exit.
    engine::Application::SetPlatform(engine::Platform::Android);
    if (engine::StartStatus prepared = PrepareGame(options); !prepared) {
        throw std::runtime_error(prepared.Why());
    }
    Posted().Clear();
    state.options = std::move(options);
    state.desktopChannelSdk = false;
    state.surfaceWidth = state.options.windowWidth;
    state.surfaceHeight = state.options.windowHeight;
    state.stage = Stage::Created;
}

void PrepareDesktopChannelSdk() {
    Shared& state = State();
    std::lock_guard lock(state.mutex);
    if (state.stage != Stage::Created) throw std::runtime_error("the game has not been created");
    engine::java::JavaClass system("java.lang.System");
    for (const std::string& property : DesktopSdkProperties()) {
        // "-Dname=value", as the embedded JVM is given them.
        const std::size_t equals = property.find('=');
        system.CallStatic("setProperty",
                          {property.substr(2, equals - 2), property.substr(equals + 1)});
    }
    state.desktopChannelSdk = true;
}

void SurfaceReady(int width, int height) {
    if (width <= 0 || height <= 0) throw std::runtime_error("the surface has no area");
    std::lock_guard lock(State().mutex);
    State().surfaceWidth = width;
    State().surfaceHeight = height;
}

int RunFrameLoop() {
    Shared& state = State();
    Options options;
    bool desktopChannelSdk = false;
    int width = 0;
    int height = 0;
    {
        std::lock_guard lock(state.mutex);
        if (state.stage != Stage::Created) {
            throw std::runtime_error(state.stage == Stage::Running
                                         ? "the frame loop runs already"
                                         : "the game has not been created");
        }
        state.stage = Stage::Running;
        options = state.options;
        desktopChannelSdk = state.desktopChannelSdk;
        width = state.surfaceWidth;
        height = state.surfaceHeight;
    }
    int status = 1;
    try {
        status = PlayInWindow(options, desktopChannelSdk, width, height);
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string("the game stopped: ") + failure.what());
    }
    Pauses().SetRunning(false);
    SetStage(Stage::None);
    return status;
}

void Pause() {
    if (!Pauses().Post(true, kPauseWait)) {
        engine::Log::Error("the game did not hear the pause within " +
                           std::to_string(kPauseWait.count()) + " seconds");
    }
}

void Resume() {
    Pauses().Post(false, kPauseWait);
}

void PressKey(engine::Key key) {
    Posted().PressKey(key);
}

void PostScriptLine(std::string line) {
    Posted().PostScriptLine(std::move(line));
}

void Destroy() {
    Shared& state = State();
    std::unique_lock lock(state.mutex);
    if (state.stage == Stage::Created) {
        StopGame(state.options);
        state.stage = Stage::None;
        return;
    }
    if (state.stage != Stage::Running) return;
    engine::Application::PostQuit();
    if (!state.stageChanged.wait_for(lock, kQuitWait,
                                     [&] { return state.stage != Stage::Running; })) {
        engine::Log::Error("the game did not end within " + std::to_string(kQuitWait.count()) +
                           " seconds of being destroyed");
    }
}

}  // namespace library_game
