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

// An exclusive lock on what `fd` names, or the reason there is none. flock belongs to the open
// file, so it also keeps out a second game in this process.
std::string Lock(int fd, const std::filesystem::path& dir, const std::filesystem::path& what) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return "";
    if (errno == EWOULDBLOCK) return "another pipeball is using " + dir.string();
    return "cannot lock " + what.string() + ": " + std::strerror(errno);
}

}  // namespace

std::unique_ptr<DataDirLock> DataDirLock::Take(const std::filesystem::path& dir,
                                               std::string& error) {
    // The folder itself is what is locked: a lock file can be deleted under a running game,
    // and the next game would lock a new one.
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd < 0) {
        error = "cannot open the data directory " + dir.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<DataDirLock> lock(new DataDirLock(dirFd, -1));
    if (error = Lock(dirFd, dir, dir); !error.empty()) return nullptr;
    // Earlier builds lock only the lock file: it is held too, so that they keep out as well.
    const std::filesystem::path file = dir / kLockFileName;
    lock->fileFd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock->fileFd_ < 0) {
        error = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    if (error = Lock(lock->fileFd_, dir, file); !error.empty()) return nullptr;
    return lock;
}

DataDirLock::~DataDirLock() {
    if (fileFd_ >= 0) ::close(fileFd_);
    ::close(dirFd_);
}

}  // namespace engine
