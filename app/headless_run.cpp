/*
 * Runs the game in one loop: replay and script are read, the game is started, frames are stepped
 * until something ends the run, then it is stopped. The status is 1 when any of these steps fails.
 */
#include "app/headless_run.h"

#include <iostream>
#include <optional>

#include "app/game_replays.h"
#include "app/game_startup.h"
#include "app/script_player.h"
#include "platform/application.h"
#include "platform/headless/runner.h"
#include "platform/log.h"
#include "platform/replay_session.h"
#include "platform/time.h"

int RunHeadless(const Options& commandLine) {
    Options options = commandLine;
    if (auto status = LoadReplay(options); !status) {
        engine::Log::Error(status.Why());
        return 1;
    }
    std::optional<ScriptPlayer> script;
    // Loaded before StartGame, so a script that does not parse throws before the game is up.
    if (!options.script.empty()) {
        script.emplace(LoadScript(options.script, /*windowed=*/false), std::cout);
    }
    engine::headless::Runner runner;
    if (auto status = StartGame(options); !status) {
        engine::Log::Error(status.Why());
        return 1;
    }
    const bool replay = engine::ReplaySession::Playing();
    std::optional<double> end =
        replay ? std::nullopt : RunDuration(options, script ? &*script : nullptr);
    int status = 0;
    while (!engine::Application::QuitRequested()) {
        double now = engine::ReplaySession::BackendTime();
        // The tolerance absorbs rounding: with an end at 1, a clock at 0.9999999999 stops here
        // instead of running one more frame.
        if (end && now >= *end - 1e-9) break;
        if (replay && !engine::ReplaySession::FramesLeft()) break;
        if (script && !script->RunDue(now)) {
            status = 1;
            break;
        }
        runner.Frame();
    }
    if (!StopGame(options)) status = 1;
    return status;
}
