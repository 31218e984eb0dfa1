#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

// Runs the game's executable with arguments and collects what it printed and how it ended.
struct BinaryResult {
    int status = -1;
    std::string out;
    std::string err;
};

BinaryResult RunBinary(const std::vector<std::string>& args);

// The executable running in the background, for tests that act on it while it runs.
class RunningBinary {
  public:
    explicit RunningBinary(const std::vector<std::string>& args);
    ~RunningBinary();  // kills it when it was not waited for
    RunningBinary(const RunningBinary&) = delete;
    RunningBinary& operator=(const RunningBinary&) = delete;

    void Signal(int signal) const;
    // Waits for it to end.
    BinaryResult Wait();

  private:
    TempDir capture_;
    int pid_ = -1;
};
