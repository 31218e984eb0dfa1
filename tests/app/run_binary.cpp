/*
 * Runs a program as a child process whose standard output and error go to two files in a temporary
 * directory, then turns its exit state and those files into a BinaryResult. RunProgram starts and
 * collects in one call, while RunningBinary keeps the process id between its constructor and Wait
 * so a test can signal the child meanwhile. Files, unlike pipes, let the child print any amount
 * before anyone reads.
 */
#include "tests/app/run_binary.h"

#include "tests/support/files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace {

// Compares whole names up to the equals sign: unsetting HOME drops HOME=/x but keeps HOMEPAGE=/y.
// The pointers refer to environ's own strings, so use them before the environment changes.
std::vector<char*> EnvironmentWithout(const std::vector<std::string>& unset) {
    std::vector<char*> kept;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        const std::string_view name = text.substr(0, text.find('='));
        if (std::find(unset.begin(), unset.end(), name) == unset.end()) kept.push_back(*entry);
    }
    kept.push_back(nullptr);
    return kept;
}

// Starts the program with its output going to files in `capture`.
int Spawn(const std::filesystem::path& program, const std::vector<std::string>& args,
          const std::vector<std::string>& unset, const std::filesystem::path& capture) {
    auto outPath = capture / "out";
    auto errPath = capture / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT, 0600);
    std::vector<std::string> argv = {program.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    // These pointers go into argv's strings, so argv must stay unchanged until the spawn; the null
    // ends the list.
    std::vector<char*> raw;
    for (auto& arg : argv) raw.push_back(arg.data());
    raw.push_back(nullptr);
    std::vector<char*> environment = EnvironmentWithout(unset);
    pid_t pid;
    // posix_spawn returns the error number itself instead of setting errno.
    if (int error = posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environment.data())) {
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits first, so the files are complete when read. A child ended by a signal reports 128 plus its
// number, as shells do: SIGTERM, 15, gives 143.
BinaryResult Collect(int pid, const std::filesystem::path& capture) {
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
            ReadFile(capture / "out"), ReadFile(capture / "err")};
}

}  // namespace

BinaryResult RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                        const std::vector<std::string>& unset) {
    TempDir capture;
    return Collect(Spawn(program, args, unset, capture.Path()), capture.Path());
}

BinaryResult RunBinary(const std::vector<std::string>& args) {
    return RunProgram(PIPEBALL_BINARY, args);
}

// capture_ is declared before pid_, so the directory exists by the time Spawn needs it.
RunningBinary::RunningBinary(const std::vector<std::string>& args)
    : pid_(Spawn(PIPEBALL_BINARY, args, {}, capture_.Path())) {}

// The early return matters: kill with -1 would signal every process the user may reach. Waiting
// after the kill reaps the child before capture_ is destroyed.
RunningBinary::~RunningBinary() {
    if (pid_ < 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

void RunningBinary::Signal(int signal) const {
    kill(pid_, signal);
}

BinaryResult RunningBinary::Wait() {
    BinaryResult result = Collect(pid_, capture_.Path());
    // The child is reaped and its number may be reused, so the destructor must not touch it.
    pid_ = -1;
    return result;
}
