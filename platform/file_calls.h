#pragma once

#include <sys/types.h>

#include <functional>

namespace engine {

// The system calls the engine writes its files with. Tests put in their own to make a save fail
// at any one step, or stop as if the process had been killed there, and then check what a reopen
// finds on disk.
struct FileCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, const void* data, size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd, mode_t mode)> fchmod;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* path)> unlink;

    // The real calls.
    static FileCalls System();
    // The calls in use now.
    static FileCalls& Current();
};

// Puts other calls in place for its life (tests only).
class ScopedFileCalls {
  public:
    explicit ScopedFileCalls(FileCalls calls);
    ~ScopedFileCalls();
    ScopedFileCalls(const ScopedFileCalls&) = delete;
    ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;

  private:
    FileCalls saved_;
};

}  // namespace engine
