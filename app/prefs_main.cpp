#include "app/prefs_main.h"

#include <iostream>

#include "platform/config.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "progress/player_prefs_config.h"
#include "progress/prefs_command.h"

int RunPrefs(const Options& options) {
    try {
        engine::Config::LoadDefault();
        ConfigurePlayerPrefs(engine::Config::Get());
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return 1;
    }
    engine::Settings::Open(options.dataDir);
    return RunPrefsCommand(options.prefsArgs, std::cout, std::cerr);
}
