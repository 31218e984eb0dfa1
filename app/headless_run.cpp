#include "app/headless_run.h"

#include <iostream>
#include <optional>

#include "app/game_startup.h"
#include "app/script_player.h"
#include "platform/application.h"
#include "platform/headless/runner.h"
#include "platform/log.h"
#include "platform/time.h"

int RunHeadless(const Options& options) {
    std::optional<ScriptPlayer> script;
    if (!options.script.empty()) {
        script.emplace(LoadScript(options.script, /*windowed=*/false), std::cout);
    }
    engine::headless::Runner runner;
    if (auto status = StartGame(options); !status) {
        engine::Log::Error(status.Why());
        return 1;
    }
    std::optional<double> end = RunDuration(options, script ? &*script : nullptr);
    int status = 0;
    while (!engine::Application::QuitRequested()) {
        double now = engine::Time::RealTime();
        if (end && now >= *end - 1e-9) break;
        if (script && !script->RunDue(now)) {
            status = 1;
            break;
        }
        runner.Frame();
    }
    if (!StopGame(options)) status = 1;
    return status;
}
