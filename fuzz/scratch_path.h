#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

// A file or folder of this fuzz process's own in the temporary folder, removed with everything in
// it when the process ends: a corpus replay in every test run leaves nothing behind.
class ScratchPath {
  public:
    explicit ScratchPath(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {}
    ~ScratchPath() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchPath(const ScratchPath&) = delete;
    ScratchPath& operator=(const ScratchPath&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};
