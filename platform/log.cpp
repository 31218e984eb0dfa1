#include "platform/log.h"
#include "platform/process_state.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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
    int file = -1;
    std::size_t fileBytes = 0;  // what the file holds
    bool quiet = false;
    int nextSinkId = 1;
    std::map<int, Log::Sink> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

// A log file grows by every launch that appends to it: past this size the next launch starts a
// fresh one (the old one kept as FILE.old), and a run that fills it stops writing to it.
constexpr std::size_t kLargestLogFile = 8u << 20;

void WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

void CloseFile(LogState& state) {
    if (state.file >= 0) ::close(state.file);
    state.file = -1;
}

void WriteToFile(LogState& state, const std::string& line) {
    if (state.file < 0) return;
    if (state.fileBytes + line.size() > kLargestLogFile) {
        WriteAll(state.file,
                 "[error] the log file is full (8 MiB); the rest goes to stderr only\n");
        CloseFile(state);
        return;
    }
    WriteAll(state.file, line);
    state.fileBytes += line.size();
}

// Opened without following a link and without waiting on a fifo, and only when it is a regular
// file; the descriptor, or -1 with the reason.
int OpenLogFile(const std::filesystem::path& path, std::size_t& bytes, std::string& problem) {
    constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int fd = ::open(path.c_str(), kFlags, 0600);
    if (fd < 0) {
        // A fifo nobody reads fails as "no such device" without O_NONBLOCK's wait.
        problem = errno == ELOOP   ? "it is a symbolic link"
                  : errno == ENXIO ? "it is not a regular file"
                                   : std::strerror(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = "it is not a regular file";
        ::close(fd);
        return -1;
    }
    bytes = static_cast<std::size_t>(info.st_size);
    return fd;
}

void Write(Log::Level level, std::string_view text) {
    LogState& state = State();
    std::lock_guard calling(state.calling);
    std::map<int, Log::Sink> sinks;
    {
        std::lock_guard lock(state.mutex);
        const char* prefix = level == Log::Level::Info ? "[info] " : "[error] ";
        const std::string line = prefix + std::string(text) + '\n';
        if (!state.quiet) std::cerr << line;
        WriteToFile(state, line);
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

std::string Log::SetFile(const std::filesystem::path& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    CloseFile(state);
    std::string problem;
    state.file = OpenLogFile(path, state.fileBytes, problem);
    if (state.file >= 0 && state.fileBytes >= kLargestLogFile) {
        CloseFile(state);
        std::filesystem::path old = path;
        old += ".old";
        // rename replaces a link at the old name; it never writes through one.
        if (std::rename(path.c_str(), old.c_str()) != 0) return std::strerror(errno);
        state.file = OpenLogFile(path, state.fileBytes, problem);
    }
    return problem;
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
    CloseFile(State());
    State().quiet = false;
}

namespace {
const ProcessState::Registration kReset{ProcessState::Stage::Engine, [] { Log::Reset(); }};
}  // namespace

}  // namespace engine
