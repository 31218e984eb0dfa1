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

// The game's executable as built.
BinaryResult RunBinary(const std::vector<std::string>& args);
// Any program, with these environment variables taken away from what the test has.
BinaryResult RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                        const std::vector<std::string>& unset = {});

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
