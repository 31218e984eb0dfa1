#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "flavour/bloom_choice.h"

// What the command line asks for.
struct Options {
    enum class Mode { Window, Headless, ListControls, Prefs, Help, Version };

    Mode mode = Mode::Window;
    std::optional<double> seconds;  // stop after this much time
    std::optional<int> frames;      // stop after this many presented frames (window)
    bool autoplay = false;
    std::filesystem::path script;
    int windowWidth = 720;
    int windowHeight = 1280;
    bool windowSizeGiven = false;
    bool fullscreen = false;
    std::optional<BloomChoice> bloom;  // --bloom: over the configuration's choice, for this run
    std::optional<float> worldScale;   // --world-scale: unset leaves it to the GPU

    std::filesystem::path dataDir;
    std::filesystem::path cacheDir;  // the desktop's, for what the game can make again
    std::uint32_t seed = 0;
    bool seedGiven = false;
    std::filesystem::path logFile;
    bool verbose = false;
    std::string javaClasspath;
    std::string javaHost;
    std::string flavour;  // overrides the configuration's build flavour when set

    std::filesystem::path record;  // --record: the run's replay is written here too
    std::filesystem::path replay;  // --replay: this recording plays instead of the player
    double replaySpeed = 1;        // a window's replay, this many times faster than recorded
    // Whether an idle home screen plays a demo: decided by the window run, or the replay's.
    std::optional<bool> attractMode;

    std::vector<std::string> prefsArgs;
};

// A command line the game cannot run; the message names the offending option.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws UsageError.
Options ParseOptions(const std::vector<std::string>& args);
// The short reminder printed after a usage error.
std::string UsageText();
// Every option and the prefs commands, for --help.
std::string HelpText();
// The version and `build`, the commit and configuration it was built from.
std::string VersionText(std::string_view build);
