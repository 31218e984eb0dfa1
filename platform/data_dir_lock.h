#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// One game per data directory: an advisory lock on the directory itself (and on the lock file
// in it, which earlier builds lock), held for the life of this object. The kernel lets go of it
// when the process ends in any way, so a crash never leaves a stale lock behind.
class DataDirLock {
  public:
    // The lock, or null with the reason in `error` ("another pipeball is using DIR" while another
    // process holds it). The directory must exist.
    static std::unique_ptr<DataDirLock> Take(const std::filesystem::path& dir, std::string& error);

    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

  private:
    DataDirLock(int dirFd, int fileFd) : dirFd_(dirFd), fileFd_(fileFd) {}
    int dirFd_;
    int fileFd_;
};

}  // namespace engine
