// The command line, one argument a line: anything at all is either a run the game can do (for
// at most a day of game time) or a usage error with a message, and a prefs command on it only
// reads, writes or refuses.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "progress/player_prefs_config.h"
#include "progress/prefs_command.h"

namespace {

bool Configure() {
    engine::Log::SetQuiet(true);
    ConfigurePlayerPrefs(GameConfig::LoadShipped().playerPrefs);
    return true;
}

std::vector<std::string> Arguments(const std::string& text) {
    std::vector<std::string> args;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) args.push_back(line);
    return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool configured = Configure();
    (void)configured;
    Options options;
    try {
        options = ParseOptions(Arguments(std::string(reinterpret_cast<const char*>(data), size)));
    } catch (const UsageError& usage) {
        if (std::string(usage.what()).empty()) __builtin_trap();
        return 0;
    }
    if (options.dataDir.empty()) __builtin_trap();
    if (options.seconds && !(*options.seconds > 0 && *options.seconds <= 24 * 60 * 60)) {
        __builtin_trap();
    }
    if (options.mode == Options::Mode::Prefs) {
        // A store in memory: nothing reaches the disk.
        engine::Settings::OpenInMemory();
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunPrefsCommand(options.prefsArgs, out, err);
        if (status < 0 || status > 2 || (status != 0 && err.str().empty())) __builtin_trap();
    }
    return 0;
}
