/*
 * Keeps the app-wide state and brings requests from other threads to the main thread. PostPause
 * and PostQuit only record under the mutex; ApplyPosted takes the record, applies the pauses in
 * order, then turns a posted quit or a quit signal into Quit, which just sets a flag. Outside
 * Reset, the lock guards nothing but the posted fields.
 */
#include "platform/application.h"

#include <cstring>
#include <mutex>
#include <optional>

#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/quit_signals.h"
#include "platform/replay_session.h"
#include "platform/world.h"

namespace engine {
namespace {

#ifdef __ANDROID__
constexpr Platform kBuildPlatform = Platform::Android;
#else
constexpr Platform kBuildPlatform = Platform::Desktop;
#endif

struct AppState {
    std::mutex mutex;
    Platform platform = kBuildPlatform;
    std::vector<bool> postedPauses;
    bool postedQuit = false;
    bool quitRequested = false;
    bool paused = false;
    std::filesystem::path dataDir;
    UrlOpener* urlOpener = nullptr;
};

AppState& State() {
    // Built on first use, so it exists even when another file's static initialiser is the first to
    // ask.
    static AppState state;
    return state;
}

}  // namespace

Platform Application::GetPlatform() {
    return State().platform;
}
void Application::SetPlatform(Platform platform) {
    State().platform = platform;
}

void Application::Quit() {
    State().quitRequested = true;
}
bool Application::QuitRequested() {
    return State().quitRequested;
}

void Application::PostPause(bool paused) {
    std::lock_guard lock(State().mutex);
    State().postedPauses.push_back(paused);
}

void Application::PostQuit() {
    std::lock_guard lock(State().mutex);
    State().postedQuit = true;
}

void Application::ApplyPosted() {
    std::vector<bool> pauses;
    bool quit;
    {
        // Taken out under the lock but applied after it is released: a component that posts again
        // while hearing a pause would otherwise deadlock on this non-recursive mutex. Its post
        // stays queued for the next call.
        std::lock_guard lock(State().mutex);
        pauses.swap(State().postedPauses);
        quit = State().postedQuit;
        State().postedQuit = false;
    }
    ReplaySession::Posted(pauses, quit);
    // Every change is passed on, not just the last, so a pause and a resume posted between two
    // frames give two broadcasts.
    for (bool paused : pauses) SetPaused(paused);
    if (int signal = QuitSignals::Take()) {
        Log::Info(std::string(strsignal(signal)) + ": quitting");
        quit = true;
    }
    if (quit) Quit();
}

void Application::SetPaused(bool paused) {
    // Set before the broadcast, so a component that asks IsPaused while hearing it gets the new
    // value.
    State().paused = paused;
    World::Get().BroadcastAppPause(paused);
}

bool Application::IsPaused() {
    return State().paused;
}

void Application::SetDataDir(std::filesystem::path dir) {
    State().dataDir = std::move(dir);
}
const std::filesystem::path& Application::DataDir() {
    return State().dataDir;
}

void Application::OpenUrl(const std::string& url) {
    if (State().urlOpener) {
        State().urlOpener->Open(url);
    } else {
        Log::Error("nothing here opens web addresses; not opened: " + url);
    }
}

void Application::SetUrlOpener(UrlOpener* opener) {
    State().urlOpener = opener;
}

void Application::Reset() {
    // The data directory and the URL opener are left as they are.
    std::lock_guard lock(State().mutex);
    State().postedPauses.clear();
    State().postedQuit = false;
    State().quitRequested = false;
    State().paused = false;
    State().platform = kBuildPlatform;
}

namespace {
const ProcessState::Registration kReset{ProcessState::Stage::Engine, [] { Application::Reset(); }};
}  // namespace

}  // namespace engine
