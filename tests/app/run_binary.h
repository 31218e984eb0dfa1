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
