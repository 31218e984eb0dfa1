/*
 * Takes an exclusive lock on a file in the data directory without waiting, and holds it through an
 * open descriptor until the object is destroyed.
 */
#include "platform/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

constexpr const char* kLockFileName = "pipeball.lock";

}  // namespace

std::unique_ptr<DataDirLock> DataDirLock::Take(const std::filesystem::path& dir,
                                               std::string& error) {
    const std::filesystem::path file = dir / kLockFileName;
    // O_CLOEXEC keeps the descriptor out of programs started with exec, which could otherwise hold
    // the lock after the game has ended. O_NOFOLLOW refuses a symbolic link in the file's place.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    // flock belongs to this open file, so it also keeps out a second game in this process.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may overwrite errno.
        const int reason = errno;
        ::close(fd);
        error = reason == EWOULDBLOCK
                    ? "another pipeball is using " + dir.string()
                    : "cannot lock " + file.string() + ": " + std::strerror(reason);
        return nullptr;
    }
    return std::unique_ptr<DataDirLock>(new DataDirLock(fd));
}

// The file stays in the directory, so finding it there does not mean that a game is running.
DataDirLock::~DataDirLock() {
    ::close(fd_);
}

}  // namespace engine
