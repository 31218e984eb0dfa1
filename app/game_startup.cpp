#include "app/game_startup.h"

#include <iostream>
#include <memory>
#include <random>
#include <system_error>

#include "app/game_replays.h"
#include "autoplay/attract_mode.h"
#include "autoplay/autoplay.h"
#include "platform/application.h"
#include "platform/config.h"
#include "platform/data_dir_lock.h"
#include "platform/durable_file.h"
#include "platform/engine.h"
#ifndef __EMSCRIPTEN__
#include "platform/java/vm.h"
#endif
#include "platform/log.h"
#include "platform/quit_signals.h"
#include "platform/random.h"
#include "platform/replay_session.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/startup_trace.h"
#include "progress/c_player_prefs.h"
#include "progress/player_prefs_config.h"
#include "progress/progress.h"
#include "scenes/scenes.h"
#include "sdk/java_side.h"
#include "sdk/u8sdk_interface.h"

namespace {

// Held from start-up to the end of the run, so that no other game writes this directory.
std::unique_ptr<engine::DataDirLock>& HeldDataDir() {
    static std::unique_ptr<engine::DataDirLock> lock;
    return lock;
}

engine::StartStatus PrepareDataDir(const std::filesystem::path& dir) {
    if (std::string error = engine::CreatePrivateDirectory(dir); !error.empty()) {
        return engine::StartStatus::Failed("cannot use the data directory: " + error);
    }
    std::string error;
    HeldDataDir() = engine::DataDirLock::Take(dir, error);
    if (!HeldDataDir()) return engine::StartStatus::Failed(error);
    engine::Application::SetDataDir(dir);
    return engine::StartStatus::Started();
}

// --flavour: this run plays the build of another store, its texts and pages included.
void OverrideFlavour(const std::string& flavour) {
    if (flavour.empty()) return;
    nlohmann::json config = engine::Config::Get();
    config["version"]["flavour"] = flavour;
    engine::Config::Set(std::move(config));
    engine::Log::Info("flavour for this run: " + flavour);
}

// The store's ciphers, derived before the scenes read the store. A key that cannot be prepared
// is derived again, and reported, when it is read. Then every stored value is read once, so one
// that cannot be read is set aside before the first save.
void PrepareStore() {
    try {
        CPlayerPrefs::PrepareCiphers();
    } catch (const std::exception&) {
    }
    Progress::CheckStoredValues();
}

}  // namespace

engine::StartStatus LoadConfiguration(const Options& options) {
    try {
        engine::Config::LoadDefault();
        // The flavour goes in before ConfigurePlayerPrefs, which then sees the configuration as
        // overridden.
        OverrideFlavour(options.flavour);
        ConfigurePlayerPrefs(engine::Config::Get());
    } catch (const std::exception& e) {
        return engine::StartStatus::Failed(e.what());
    }
    return engine::StartStatus::Started();
}

engine::StartStatus PrepareGame(const Options& options) {
    engine::StartupPhase phase("configuration");
    if (!options.logFile.empty()) {
        if (std::string problem = engine::Log::SetFile(options.logFile); !problem.empty()) {
            return engine::StartStatus::Failed("cannot write the log file " +
                                               options.logFile.string() + ": " + problem);
        }
    }
    if (auto status = PrepareDataDir(options.dataDir); !status) return status;
    if (auto status = LoadConfiguration(options); !status) return status;
    engine::Settings::Open(options.dataDir);
    engine::Random::Seed(options.seedGiven ? options.seed : std::random_device{}());
    return PrepareReplayedRun(options);
}

#ifndef __EMSCRIPTEN__
DesktopJavaLaunch PrepareJavaSide(const Options& options) {
    JavaOptions java;
    if (!options.javaHost.empty()) java.hostClass = options.javaHost;
    java.classPath = options.javaClasspath;
    return DesktopJavaLaunch(java);
}

engine::StartStatus LaunchJavaSide(const DesktopJavaLaunch& launch) {
    engine::StartStatus launched = launch.Run();
    // JNI wants an attached thread to detach before it ends, and this may be a thread that lives
    // only for the launch.
    engine::java::DetachCurrentThread();
    // The JVM takes the quit signals for its own shutdown; the game's quit comes first.
    engine::QuitSignals::Install();
    return launched;
}

void ConnectJavaSide(const engine::StartStatus& launched) {
    if (launched) {
        ConnectDesktopJava();
    } else {
        engine::Log::Error("no Java side (" + launched.Why() + "); login and adverts are off");
        SetJavaSideReady(false);
        engine::ReplaySession::Happened(kJavaSideDidNotStart);
    }
    U8SDKInterface::CatchUpWithJavaSide();
}

void StartJavaSide(const Options& options) {
    ConnectJavaSide(LaunchJavaSide(PrepareJavaSide(options)));
}

#endif

engine::StartStatus OpenScenes(const Options& options) {
    StartRecordingOrReplay(options);
    PrepareStore();
    RegisterGameScenes();
    // The engine runs frames from here on, which take a quit signal as the game's own quit.
    engine::QuitSignals::StartPolling();
    auto scenes = engine::SceneManager::Registered();
    if (scenes.empty()) return engine::StartStatus::Failed("the build has no scenes");
    engine::SceneManager::LoadNow(scenes.front().first);
    if (options.autoplay) EnableAutoplay();
    if (options.attractMode.value_or(false)) EnableAttractMode();
    return engine::StartStatus::Started();
}

CacheFolders PrepareCacheFolders(const Options& options) {
    if (std::string error = engine::CreatePrivateDirectory(options.cacheDir); !error.empty()) {
        engine::Log::Error("nothing is kept for the next launch: " + error);
        return {};
    }
    return {options.cacheDir / "shaders", options.cacheDir / "fonts"};
}

#ifndef __EMSCRIPTEN__
engine::StartStatus StartGame(const Options& options) {
    if (auto status = PrepareGame(options); !status) return status;
    // A replay's Java side is the recording.
    if (options.replay.empty()) StartJavaSide(options);
    return OpenScenes(options);
}
#endif

bool StopGame(const Options& options) {
    const bool asRecorded = FinishRecordingOrReplay(options);
    engine::Engine::Quit();
    if (options.autoplay) std::cout << AutoplaySummaryLine() << std::endl;
    const bool saved = !engine::Settings::EverySaveFailed();
    if (!saved) {
        engine::Log::Error("no save of this session reached " + options.dataDir.string() +
                           " (see above): what was played is lost");
    }
    engine::Engine::Reset();
    HeldDataDir().reset();
    return saved && asRecorded;
}
