/*
 * Takes one run through being either recorded or replayed, and keeps the parsed replay and the
 * starting best score in function-local statics between the calls. For a replay, LoadReplay parses
 * the file and overwrites the options, PrepareReplayedRun compares the configuration and swaps the
 * store, and StartRecordingOrReplay moves the parsed file into the session. Otherwise
 * StartRecordingOrReplay captures the starting conditions, and WriteRecording stores the run, both
 * while it goes on and at its end. FinishRecordingOrReplay asks the session, not the options,
 * which of the two is under way.
 */
#include "app/game_replays.h"

#include <optional>

#include "app/java_side_events.h"
#include "app/kept_replays.h"
#include "platform/config.h"
#include "platform/log.h"
#include "platform/replay_session.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "platform/settings_codec.h"
#include "platform/state_dump.h"
#include "progress/progress.h"
#include "sdk/java_side.h"
#include "sdk/u8sdk_interface.h"

#ifndef __EMSCRIPTEN__
#include "app/desktop_java.h"
#endif

namespace {

// Filled by LoadReplay and emptied by StartRecordingOrReplay, which plays when it holds a value
// and records when it does not.
std::optional<engine::ReplayFile>& LoadedReplay() {
    static std::optional<engine::ReplayFile> replay;
    return replay;
}

// The best score as the recorded run found it: the run that raises it is the best run.
int& BestScoreAtStart() {
    static int best = 0;
    return best;
}

std::uint64_t Digest(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    // Unsigned bytes keep characters above 127 from being sign-extended, and the product wraps
    // modulo 2^64, so equal texts give equal digests on every platform.
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// The configuration already contains the flavour override here, so LoadReplay has to set the
// recorded flavour before the configuration is loaded, or the digests could differ.
std::uint64_t ConfigurationDigest() {
    return Digest(engine::Config::Get().dump());
}

std::string StoreText() {
    engine::settings_codec::Contents contents;
    for (const std::string& key : engine::Settings::Keys()) {
        // Each value is stored under its own type, which lets OpenStoreOf pick the matching
        // setter; the dereference relies on every listed key having a kind.
        switch (*engine::Settings::KindOf(key)) {
            case engine::Settings::Kind::Int:
                contents.entries[key] = engine::Settings::GetInt(key);
                break;
            case engine::Settings::Kind::Float:
                contents.entries[key] = engine::Settings::GetFloat(key);
                break;
            case engine::Settings::Kind::String:
                contents.entries[key] = engine::Settings::GetString(key);
                break;
        }
    }
    return engine::settings_codec::Serialize(contents);
}

// The store the recording started from, in memory: a replay never saves the player's data.
void OpenStoreOf(const std::string& text) {
    engine::Settings::OpenInMemory();
    for (const auto& entry : engine::settings_codec::Parse(text).entries) {
        const std::string& key = entry.first;
        std::visit(
            [&key](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The lambda is instantiated once per stored type and keeps just the setter for
                // that type; a type without a line here would be dropped silently.
                if constexpr (std::is_same_v<V, int>) engine::Settings::SetInt(key, v);
                if constexpr (std::is_same_v<V, float>) engine::Settings::SetFloat(key, v);
                if constexpr (std::is_same_v<V, std::string>) engine::Settings::SetString(key, v);
            },
            entry.second);
    }
}

engine::ReplayStart StartOfThisRun(const Options& options) {
    engine::ReplayStart start;
    start.version = PIPEBALL_VERSION;
    start.flavour = options.flavour;
    start.configDigest = ConfigurationDigest();
    start.seed = options.seed;
    start.autoplay = options.autoplay;
    start.attractMode = options.attractMode.value_or(false);
    start.runningClock = options.mode == Options::Mode::Window;
    start.screenWidth = engine::Screen::Width();
    start.screenHeight = engine::Screen::Height();
    // OpenScenes records this before PrepareStore checks the stored values, so a replay starts
    // from the store as it was before that check.
    start.store = StoreText();
    return start;
}

// The fields in which two dumps differ, for the log.
std::string Differences(const nlohmann::json& recorded, const nlohmann::json& replayed) {
    // Walks the recorded fields alone: a score of 10 replayed as 12 gives "score (recorded 10,
    // replayed 12)", while a field found only in the replay leaves the list empty and yields the
    // general wording below.
    std::string fields;
    for (const auto& [name, value] : recorded.items()) {
        if (!replayed.contains(name) || replayed[name] != value) {
            fields += (fields.empty() ? "" : ", ") + name + " (recorded " + value.dump() +
                      ", replayed " + (replayed.contains(name) ? replayed[name].dump() : "none") +
                      ")";
        }
    }
    return fields.empty() ? "their fields" : fields;
}

// The Java side's start as the recorded run heard it, where it heard it: what the game then asks
// the Java side is answered by the recording.
void ReplayJavaSideStart(const std::string& what) {
    if (what == kJavaSideStarting) {
        SetJavaSideStarting();
        return;
    }
    const bool connected = what == kDesktopJavaConnected;
    // Happenings other than the three Java side ones are ignored.
    if (!connected && what != kJavaSideDidNotStart) return;
#ifndef __EMSCRIPTEN__
    // A browser's channel side is its page: no recorded desktop Java side to keep time for.
    if (connected) AttachDesktopSdkClock();
#endif
    // Readiness is set before the SDK interface catches up, the same order ConnectJavaSide uses in
    // a live run.
    SetJavaSideReady(connected);
    U8SDKInterface::CatchUpWithJavaSide();
}

bool FinishReplay() {
    // A replay stopped early has not reached the recorded end, so there is nothing to compare and
    // it counts as a success.
    if (engine::ReplaySession::FramesLeft()) {
        engine::ReplaySession::FinishPlaying();
        engine::Log::Info("the replay was stopped before its end");
        return true;
    }
    engine::ReplaySession::PlayedOut played = engine::ReplaySession::FinishPlaying();
    const nlohmann::json dump = engine::StateDump::Collect();
    nlohmann::json recorded = nlohmann::json::parse(played.recordedFinalDump, nullptr, false);
    if (recorded != dump) {
        engine::Log::Error("the replay ended otherwise than the recorded run: " +
                           Differences(recorded, dump));
        return false;
    }
    engine::Log::Info(played.divergences.empty()
                          ? "the replay ended as the recorded run did"
                          : "the replay ended as the recorded run did, though not on its way");
    // Reaching the same end is not enough: a single divergence on the way still makes the result
    // false.
    return played.divergences.empty();
}

// The run's replay, whole or so far, into --record's file and the data directory.
void WriteRecording(const Options& options, const std::string& replay) {
    if (!options.record.empty()) {
        if (std::string error = WriteReplay(options.record, replay); !error.empty()) {
            engine::Log::Error("the replay was not written: " + error);
        }
    }
    // Runs even if the file above could not be written. The comparison is strict: with a starting
    // best of 120, ending on 120 is no new best, but 121 is.
    KeepRunReplay(options.dataDir, replay, Progress::BestScore() > BestScoreAtStart());
}

void FinishRecording(const Options& options) {
    const nlohmann::json dump = engine::StateDump::Collect();
    // The dump becomes the recorded end that FinishReplay later compares with; without a returned
    // replay nothing is written.
    std::optional<std::string> replay = engine::ReplaySession::FinishRecording(dump.dump());
    if (replay) WriteRecording(options, *replay);
}

}  // namespace

engine::StartStatus LoadReplay(Options& options) {
    if (options.replay.empty()) return engine::StartStatus::Started();
    try {
        engine::ReplayFile replay = engine::ReplayFile::Parse(ReadReplay(options.replay));
        // Checked before the options are touched, so a refused replay leaves them as they were.
        if (replay.start.version != PIPEBALL_VERSION) {
            return engine::StartStatus::Failed(
                "the replay was recorded by pipeball " + replay.start.version + " and this is " +
                PIPEBALL_VERSION + ": a replay plays only on the version that recorded it");
        }
        options.flavour = replay.start.flavour;
        options.seed = replay.start.seed;
        // PrepareGame draws a random seed unless this is set.
        options.seedGiven = true;
        options.autoplay = replay.start.autoplay;
        options.attractMode = replay.start.attractMode;
        options.windowWidth = replay.start.screenWidth;
        options.windowHeight = replay.start.screenHeight;
        options.windowSizeGiven = true;
        // Moved last, because the assignments above still read from it.
        LoadedReplay() = std::move(replay);
    } catch (const engine::ReplayFile::Unreadable& failure) {
        return engine::StartStatus::Failed(std::string(failure.what()) + " (" +
                                           options.replay.string() + ")");
    }
    return engine::StartStatus::Started();
}

engine::StartStatus PrepareReplayedRun(const Options& options) {
    if (options.replay.empty()) return engine::StartStatus::Started();
    // Relies on LoadReplay having succeeded with these options, since an empty optional must not
    // be dereferenced.
    if (LoadedReplay()->start.configDigest != ConfigurationDigest()) {
        return engine::StartStatus::Failed(
            "the replay was recorded with another configuration of the game than this one "
            "(assets/config/game.json): it cannot play the same");
    }
    try {
        // PrepareGame has already opened the store in the data directory; this puts the in-memory
        // one in its place.
        OpenStoreOf(LoadedReplay()->start.store);
    } catch (const std::exception& failure) {
        return engine::StartStatus::Failed("the replay's store cannot be read: " +
                                           std::string(failure.what()));
    }
    return engine::StartStatus::Started();
}

void StartRecordingOrReplay(const Options& options) {
    if (LoadedReplay()) {
        // Registered before playing starts, so that no recorded happening can arrive without a
        // handler.
        engine::ReplaySession::OnHappening(ReplayJavaSideStart);
        engine::ReplaySession::StartPlaying(std::move(*LoadedReplay()));
        // A moved-from optional still holds a value, so without the reset a later run in this
        // process would be taken for a replay.
        LoadedReplay().reset();
        return;
    }
    // Read before play can raise it; WriteRecording compares with this value each time it is
    // called.
    BestScoreAtStart() = Progress::BestScore();
    engine::ReplaySession::StartRecording(StartOfThisRun(options));
    // The lambda keeps its own copy of the options, because it can be called after this function
    // has returned.
    engine::ReplaySession::KeepRunSoFar(
        [options](const std::string& replay) { WriteRecording(options, replay); });
    // A headless run's Java side is up before its scenes; a window's is starting.
    if (JavaSideStarting()) engine::ReplaySession::Happened(kJavaSideStarting);
    if (JavaSideReady()) engine::ReplaySession::Happened(kDesktopJavaConnected);
    // Named within the data directory, so that runs on two directories log alike.
    const auto replay = LastRunReplay(options.dataDir).lexically_relative(options.dataDir);
    engine::Log::Info("this run is kept as the replay " + replay.string() +
                      " in the data directory (attach it to a bug report)");
}

// With neither a replay nor a recording under way, as when start-up failed before the scenes
// opened, the result is true.
bool FinishRecordingOrReplay(const Options& options) {
    if (engine::ReplaySession::Playing()) return FinishReplay();
    if (engine::ReplaySession::Recording()) FinishRecording(options);
    return true;
}
