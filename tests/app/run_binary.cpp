#include "tests/app/run_binary.h"

#include "tests/support/files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace {

int Spawn(const std::vector<std::string>& args, const std::filesystem::path& capture) {
    auto outPath = capture / "out";
    auto errPath = capture / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT, 0600);
    std::vector<std::string> argv = {PIPEBALL_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (auto& arg : argv) raw.push_back(arg.data());
    raw.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + argv[0]);
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

BinaryResult Collect(int pid, const std::filesystem::path& capture) {
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
            ReadFile(capture / "out"), ReadFile(capture / "err")};
}

}  // namespace

BinaryResult RunBinary(const std::vector<std::string>& args) {
    TempDir capture;
    return Collect(Spawn(args, capture.Path()), capture.Path());
}

RunningBinary::RunningBinary(const std::vector<std::string>& args)
    : pid_(Spawn(args, capture_.Path())) {}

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
    pid_ = -1;
    return result;
}
