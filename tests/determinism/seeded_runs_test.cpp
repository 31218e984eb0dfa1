// The game's state at fixed times of a few seeded autoplay runs, against the committed record:
// replays and bug reports rely on a seed playing the same game on every build, not only twice on
// one. Run with PIPEBALL_WRITE_SEEDED_RUNS=1 (tools/seeded-runs.sh) it writes the record instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/run_binary.h"
#include "tests/support/files.h"

namespace {

constexpr int kSeeds[] = {1, 2, 3};
constexpr int kSeconds = 120;
constexpr int kDumpEvery = 10;

// A dump every few seconds of game time, none at the very end (the run stops before it).
std::string DumpScript() {
    std::ostringstream script;
    for (int t = kDumpEvery; t < kSeconds; t += kDumpEvery) script << "at " << t << " dump\n";
    return script.str();
}

// One seed's record: its dumps and the autoplay summary, each line labelled with the seed.
std::string SeededRun(int seed, const TempDir& scratch) {
    TempDir data;
    const auto script = scratch.Write("dumps.txt", DumpScript());
    BinaryResult result = RunBinary(
        {"--headless", "--autoplay", "--seconds", std::to_string(kSeconds), "--seed",
         std::to_string(seed), "--script", script.string(), "--data-dir", data.Path().string()});
    EXPECT_EQ(result.status, 0) << result.err;
    std::istringstream lines(result.out);
    std::string record;
    for (std::string line; std::getline(lines, line);) {
        record += "seed " + std::to_string(seed) + ": " + line + "\n";
    }
    return record;
}

std::string SeededRuns() {
    TempDir scratch;
    std::string record =
        "# The state of seeded runs: pipeball --headless --autoplay --seconds " +
        std::to_string(kSeconds) + " --seed N, a dump every " + std::to_string(kDumpEvery) +
        " s, then the autoplay summary.\n# Written by tools/seeded-runs.sh; do not edit.\n";
    for (int seed : kSeeds) record += SeededRun(seed, scratch);
    return record;
}

TEST(SeededRunsTest, EverySeedPlaysTheRecordedGame) {
    const std::string runs = SeededRuns();
    if (const char* write = std::getenv("PIPEBALL_WRITE_SEEDED_RUNS"); write && *write == '1') {
        WriteFile(PIPEBALL_SEEDED_RUNS, runs);
        GTEST_SKIP() << "wrote " << PIPEBALL_SEEDED_RUNS;
    }
    const std::string recorded = ReadFile(PIPEBALL_SEEDED_RUNS);
    ASSERT_FALSE(recorded.empty()) << "no record at " << PIPEBALL_SEEDED_RUNS;
    // Line by line, so that a failure shows where the runs part.
    std::istringstream expected(recorded), actual(runs);
    std::string want, got;
    for (int line = 1; std::getline(expected, want); ++line) {
        ASSERT_TRUE(std::getline(actual, got)) << "the runs end before line " << line;
        ASSERT_EQ(got, want) << "line " << line << " of " << PIPEBALL_SEEDED_RUNS
                             << "; if the change is meant, run tools/seeded-runs.sh";
    }
    EXPECT_FALSE(std::getline(actual, got)) << "the runs go on past the record: " << got;
}

}  // namespace
