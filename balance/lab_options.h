#pragma once

#include <optional>
#include <string>
#include <vector>

#include "balance/lab.h"

namespace balance {

struct LabOptions {
    LabSetup setup;
    std::string jsonPath;  // where the report's data goes; empty: nowhere
    bool progress = true;
    bool help = false;
};

// The lab's command line; a usage error is thrown as std::invalid_argument with its message.
LabOptions ParseLabOptions(const std::vector<std::string>& args);
extern const char* const kLabUsage;

}  // namespace balance
