#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs the game's executable with arguments and collects what it printed and how it ended.
struct BinaryResult {
    int status = -1;
    std::string out;
    std::string err;
};

BinaryResult RunBinary(const std::vector<std::string>& args);

// A fresh directory under the system's temporary folder, removed when the object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Write(const std::string& name, const std::string& content) const;

  private:
    std::filesystem::path path_;
};
