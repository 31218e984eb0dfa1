#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

// The state dumps a scripted run printed, in order: every line of its output that is a JSON
// object (the script's `dump` commands), skipping anything else it printed.
inline std::vector<nlohmann::json> Dumps(const std::string& out) {
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("{")) dumps.push_back(nlohmann::json::parse(line));
    }
    return dumps;
}
