#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// One line of a test script: "at 2.0 key right down".
struct ScriptCommand {
    enum class Kind { Click, Key, Pointer, Java, App, Dump, Screenshot, ExpectLog };

    int line = 0;
    double at = 0;  // seconds since start-up
    Kind kind = Kind::Dump;
    std::vector<std::string> words;  // the arguments after the command name
    std::string text;                // the raw rest of the line (java, expect-log)
    double x = 0, y = 0;             // pointer position in viewport units
};

// A script line the driver cannot run; the message names the line.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Parses a whole script; commands come back in time order (lines with the same time keep their
// order). `windowed` allows the commands that need a window.
std::vector<ScriptCommand> ParseScript(const std::string& text, bool windowed);
std::vector<ScriptCommand> LoadScript(const std::filesystem::path& path, bool windowed);
