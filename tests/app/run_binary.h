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
