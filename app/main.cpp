/*
 * Turns the command line into one run and its exit status. ParseOptions picks the mode, Run hands
 * over to that mode's function, and main turns the two exceptions for bad input into a message on
 * stderr.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/controls_listing.h"
#include "app/game_startup.h"
#include "app/headless_run.h"
#include "app/options.h"
#include "app/prefs_main.h"
#include "app/script.h"
#include "app/window_run.h"
#include "build_id.h"
#include "platform/quit_signals.h"

namespace {

// Kept apart from 1, which a headless run returns when it fails.
constexpr int kUsageStatus = 2;

int Run(const Options& options) {
    switch (options.mode) {
        case Options::Mode::Help:
            std::cout << HelpText();
            return 0;
        case Options::Mode::Version:
            std::cout << VersionText(PIPEBALL_BUILD);
            return 0;
        case Options::Mode::Prefs:
            return RunPrefs(options);
        case Options::Mode::ListControls:
            return ListControls(options, std::cout);
        case Options::Mode::Headless:
            return RunHeadless(options);
        case Options::Mode::Window:
            return RunWindow(options);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes first, so it is in place before any mode starts its work.
    engine::QuitSignals::Install();
    try {
        return Run(ParseOptions(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const UsageError& e) {
        std::cerr << "pipeball: " << e.what() << "\n" << UsageText();
        return kUsageStatus;
    } catch (const ScriptError& e) {
        // No usage text here: the command line was understood, and the message concerns the
        // script.
        std::cerr << "pipeball: " << e.what() << "\n";
        return kUsageStatus;
    }
}
