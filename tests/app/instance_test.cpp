// The game as a running process: one game per data directory, and a signal is a quit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "tests/app/run_binary.h"

namespace {

namespace fs = std::filesystem;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The other process runs on its own clock: wait for its first save, up to a generous limit.
bool AppearsSoon(const fs::path& file) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(file)) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class InstanceTest : public ::testing::Test {
  protected:
    // An endless autoplay game on the data directory, once it has saved for the first time.
    std::unique_ptr<RunningBinary> StartGame() {
        auto game = std::make_unique<RunningBinary>(std::vector<std::string>{
            "--headless", "--autoplay", "--seed", "1", "--data-dir", data.Path().string()});
        EXPECT_TRUE(AppearsSoon(Store()));
        return game;
    }
    fs::path Store() const { return data.Path() / "settings.json"; }
    std::vector<std::string> Prefs(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--data-dir", data.Path().string(), "prefs"});
        return args;
    }
    TempDir data;
};

TEST_F(InstanceTest, ASecondGameOrAPrefsWriteOnADirectoryInUseIsRefused) {
    auto game = StartGame();
    const std::string refusal = "another pipeball is using " + data.Path().string();

    const BinaryResult second =
        RunBinary({"--headless", "--seconds", "1", "--data-dir", data.Path().string()});
    EXPECT_EQ(second.status, 1);
    EXPECT_TRUE(Contains(second.err, refusal)) << second.err;

    const BinaryResult write = RunBinary(Prefs({"set-int", "best_score", "1"}));
    EXPECT_EQ(write.status, 1);
    EXPECT_TRUE(Contains(write.err, refusal)) << write.err;

    const BinaryResult read = RunBinary(Prefs({"dump"}));
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_TRUE(Contains(read.out, "numof_enter_scene_Main")) << read.out;

    game->Signal(SIGTERM);
    EXPECT_EQ(game->Wait().status, 0);
    // The kernel let go of the lock with the process.
    EXPECT_EQ(RunBinary(Prefs({"set-int", "best_score", "1"})).status, 0);
}

TEST_F(InstanceTest, AQuitSignalSavesAndPrintsTheSummaryAsTheGamesOwnQuitDoes) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        fs::remove(Store());
        auto game = StartGame();
        // Only the quit's own save can bring the store file back.
        fs::remove(Store());
        game->Signal(signal);
        const BinaryResult result = game->Wait();

        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_TRUE(Contains(result.err, std::string(strsignal(signal)) + ": quitting"))
            << result.err;
        EXPECT_TRUE(fs::exists(Store()));
        const std::string summary = result.out.substr(result.out.rfind('{'));
        EXPECT_TRUE(nlohmann::json::parse(summary).is_object()) << result.out;
    }
}

}  // namespace
