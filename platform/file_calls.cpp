/*
 * Holds the process-wide table of file calls, which starts out as the real ones. ScopedFileCalls
 * moves the current table aside and puts it back when destroyed, so nested scopes must end in
 * reverse order.
 */
#include "platform/file_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

namespace engine {

FileCalls FileCalls::System() {
    FileCalls calls;
    calls.open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); };
    calls.write = [](int fd, const void* data, size_t size) { return ::write(fd, data, size); };
    calls.fsync = [](int fd) { return ::fsync(fd); };
    calls.fchmod = [](int fd, mode_t mode) { return ::fchmod(fd, mode); };
    calls.close = [](int fd) { return ::close(fd); };
    calls.rename = [](const char* from, const char* to) { return std::rename(from, to); };
    calls.unlink = [](const char* path) { return ::unlink(path); };
    return calls;
}

// Returns the table itself, not a copy, so a reference kept by a caller sees later swaps.
FileCalls& FileCalls::Current() {
    static FileCalls calls = System();
    return calls;
}

ScopedFileCalls::ScopedFileCalls(FileCalls calls) : saved_(std::move(FileCalls::Current())) {
    FileCalls::Current() = std::move(calls);
}

ScopedFileCalls::~ScopedFileCalls() {
    FileCalls::Current() = std::move(saved_);
}

}  // namespace engine
