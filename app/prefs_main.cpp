#include "app/prefs_main.h"

#include <iostream>

#include "platform/data_dir_lock.h"
#include "platform/durable_file.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "progress/player_prefs_config.h"
#include "progress/prefs_command.h"
#include "progress/progress.h"

namespace {

// A read changes nothing on disk, so it also works while a game runs; damage it finds is named
// (in the error log) and fails the command.
int RunReadingCommand(const Options& options) {
    engine::Settings::OpenForReading(options.dataDir);
    const int status = RunPrefsCommand(options.prefsArgs, std::cout, std::cerr);
    if (status == 0 && !engine::Settings::Problems().empty()) return 1;
    return status;
}

}  // namespace

int RunPrefs(const Options& options) {
    try {
        ConfigurePlayerPrefs(GameConfig::LoadShipped().playerPrefs);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return 1;
    }
    if (!PrefsCommandWrites(options.prefsArgs)) return RunReadingCommand(options);
    // A running game would overwrite what this writes, and it owns the damaged files.
    std::string error = engine::CreatePrivateDirectory(options.dataDir);
    auto lock = error.empty() ? engine::DataDirLock::Take(options.dataDir, error) : nullptr;
    if (!lock) {
        std::cerr << "pipeball prefs: " << error << "\n";
        return 1;
    }
    engine::Settings::Open(options.dataDir);
    // A value that does not decrypt is set aside first, so that this save does not make the file
    // holding it the last good copy, whose good value the game would then read no more.
    Progress::CheckStoredValues();
    return RunPrefsCommand(options.prefsArgs, std::cout, std::cerr);
}
