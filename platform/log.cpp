#include "platform/log.h"
#include "platform/process_state.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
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
    std::FILE* file = nullptr;
    bool quiet = false;
    bool consoleShowsInfo = true;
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
        const bool toConsole = level == Log::Level::Error || state.consoleShowsInfo;
        if (!state.quiet && toConsole) std::cerr << prefix << text << '\n';
        if (state.file) {
            std::fprintf(state.file, "%s%.*s\n", prefix, static_cast<int>(text.size()),
                         text.data());
            std::fflush(state.file);
        }
        sinks = state.sinks;
    }
    for (auto& [id, sink] : sinks) sink(level, text);
}

void CloseFile(LogState& state) {
    if (state.file) std::fclose(state.file);
    state.file = nullptr;
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(Level::Info, text);
}
void Log::Error(std::string_view text) {
    Write(Level::Error, text);
}

bool Log::SetFile(const std::filesystem::path& path, FileStart start) {
    // Never through a link: a link planted where the log goes would have it write elsewhere.
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC |
                      (start == FileStart::Fresh ? O_TRUNC : O_APPEND);
    const int fd = ::open(path.c_str(), flags, 0644);
    std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "a");
    if (!file && fd >= 0) ::close(fd);
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    CloseFile(state);
    state.file = file;
    return file != nullptr;
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(State().mutex);
    State().quiet = quiet;
}

void Log::SetConsoleShowsInfo(bool shows) {
    std::lock_guard lock(State().mutex);
    State().consoleShowsInfo = shows;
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
    CloseFile(State());
    State().quiet = false;
    State().consoleShowsInfo = true;
}

namespace {
const ProcessState::Registration kReset{ProcessState::Stage::Engine, [] { Log::Reset(); }};
}  // namespace

}  // namespace engine
