#include "platform/log.h"
#include "platform/process_state.h"

#include <fstream>
#include <iostream>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;  // the file, the flags and the list of sinks
    // Held while sinks are called, so that they are called one line at a time whichever thread
    // logs (the Java side's threads log too), and so that a sink once removed is never called
    // again. Recursive: a sink may log, or remove itself.
    std::recursive_mutex calling;
    std::ofstream file;
    bool quiet = false;
    int nextSinkId = 1;
    std::map<int, Log::Sink> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

void Write(Log::Level level, std::string_view text) {
    LogState& state = State();
    std::lock_guard calling(state.calling);
    std::map<int, Log::Sink> sinks;
    {
        std::lock_guard lock(state.mutex);
        const char* prefix = level == Log::Level::Info ? "[info] " : "[error] ";
        if (!state.quiet) std::cerr << prefix << text << '\n';
        if (state.file.is_open()) state.file << prefix << text << '\n' << std::flush;
        sinks = state.sinks;
    }
    for (auto& [id, sink] : sinks) sink(level, text);
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(Level::Info, text);
}
void Log::Error(std::string_view text) {
    Write(Level::Error, text);
}

bool Log::SetFile(const std::filesystem::path& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.file.open(path, std::ios::app);
    return state.file.is_open();
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(State().mutex);
    State().quiet = quiet;
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    int id = State().nextSinkId++;
    State().sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    // Waits for a line another thread is handing to the sinks.
    std::lock_guard calling(State().calling);
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

void Log::Reset() {
    std::lock_guard calling(State().calling);
    std::lock_guard lock(State().mutex);
    State().file.close();
    State().quiet = false;
}

namespace {
const ProcessState::Registration kReset{ProcessState::Stage::Engine, [] { Log::Reset(); }};
}  // namespace

}  // namespace engine
