// The balance lab: simulated players of every skill level, played in memory, and the figures a
// designer asks of them. tools/balance.py runs it and draws the page.
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "balance/lab_options.h"
#include "balance/progress_bar.h"
#include "balance/worker_pool.h"
#include "platform/durable_file.h"

namespace {

// Whole or not at all, and never through a link at the path.
void WriteReport(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : ".";
    engine::RenameFile(engine::WriteFreshFile(dir, ".balance-", text), path);
}

}  // namespace

int main(int argc, char** argv) {
    balance::LabOptions options;
    try {
        options = balance::ParseLabOptions({argv + 1, argv + argc});
    } catch (const std::invalid_argument& e) {
        std::cerr << "pipeball-balance: " << e.what() << "\n" << balance::kLabUsage;
        return 2;
    }
    if (options.help) {
        std::cout << balance::kLabUsage;
        return 0;
    }
    try {
        const balance::LabSetup& setup = options.setup;
        std::vector<balance::CareerPlan> plans = balance::PlanLab(setup);
        int total = static_cast<int>(plans.size()) * setup.model.sessionsPerPlayer;
        balance::ProgressBar bar(std::cerr, total);
        auto players = balance::PlayAll(plans, setup.jobs, [&](int done) {
            if (options.progress) bar.Show(done);
        });
        if (options.progress) bar.Done();
        balance::LabResult result = balance::Summarise(setup, std::move(players));
        result.table.Print(std::cout);
        if (!options.jsonPath.empty()) {
            WriteReport(options.jsonPath, balance::ReportJson(setup, result).dump());
        }
    } catch (const std::exception& e) {
        std::cerr << "pipeball-balance: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
