#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/run_binary.h"
#include "tests/support/dumps.h"

namespace {

constexpr const char* kPlay = "Canvas/HomePanel/PlayButton";
constexpr const char* kRevive = "Canvas/ContinuePanel/Card/ReviveButton";
constexpr double kPlayAt = 3.0;
constexpr double kDumpEvery = 0.25;
constexpr int kPlaying = 1;
constexpr int kPaused = 2;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Where the line holding the text is, from `from` on; npos when there is none.
std::size_t Find(const std::vector<std::string>& lines, const std::string& text,
                 std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].find(text) != std::string::npos) return i;
    }
    return std::string::npos;
}

std::size_t Count(const std::vector<std::string>& lines, const std::string& text) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

std::string Dumping(double from, double to) {
    std::ostringstream script;
    for (double t = from; t <= to + 1e-9; t += kDumpEvery) script << "at " << t << " dump\n";
    return script.str();
}

class EndToEndTest : public ::testing::Test {
  protected:
    // The game headless with a fresh data directory, seed 1 and this script.
    BinaryResult Play(const std::string& script) {
        TempDir data;
        auto file = files.Write("script.txt", script);
        return RunBinary({"--headless", "--script", file.string(), "--seed", "1", "--data-dir",
                          data.Path().string()});
    }
    // The first dump of the game-over screen in a run that lets the ball ride untouched.
    nlohmann::json FirstCrash() {
        BinaryResult probe = Play("at 3 click " + std::string(kPlay) + "\n" + Dumping(3.1, 30));
        for (const nlohmann::json& dump : Dumps(probe.out)) {
            if (dump["state"] == kPaused) return dump;
        }
        ADD_FAILURE() << "the ball never crashed\n" << probe.err;
        return {};
    }
    TempDir files;
};

}  // namespace

TEST_F(EndToEndTest, ARunFromStartUpToTheGameOverScreen) {
    std::ostringstream script;
    script << "at " << kPlayAt << " click " << kPlay << "\n"
           << Dumping(0.6, 20) << "at 20 expect-log 游戏结束\n";
    BinaryResult result = Play(script.str());
    ASSERT_EQ(result.status, 0) << result.err;
    auto log = Lines(result.err);

    // Start-up: the login request goes out, the login comes back, the banner follows.
    std::size_t login = Find(log, "[desktop SDK] login requested");
    ASSERT_NE(login, std::string::npos) << result.err;
    std::size_t loggedIn = Find(log, "登录成功,进入游戏...", login);
    EXPECT_NE(loggedIn, std::string::npos);
    // The crash: its two lines, then the countdown runs out and the game over is shown again
    // with an interstitial.
    std::size_t crash = Find(log, "死亡次数： 0");
    ASSERT_NE(crash, std::string::npos) << result.err;
    EXPECT_EQ(Find(log, "游戏结束", crash), crash + 1);
    std::size_t timeUp = Find(log, "游戏结束", crash + 2);
    ASSERT_NE(timeUp, std::string::npos);
    EXPECT_NE(Find(log, "[desktop SDK] interstitial shown", timeUp), std::string::npos);
    // The banner: two seconds after start-up, when the run starts and when it ends.
    std::size_t bannersBefore = Count({log.begin(), log.begin() + crash}, "banner shown (0)");
    EXPECT_GE(bannersBefore, 2u);
    EXPECT_NE(Find(log, "[desktop SDK] banner shown (0)", crash), std::string::npos);

    auto dumps = Dumps(result.out);
    ASSERT_FALSE(dumps.empty());
    auto over = std::find_if(dumps.begin(), dumps.end(),
                             [](const nlohmann::json& d) { return d["state"] == kPaused; });
    ASSERT_NE(over, dumps.end());
    for (auto d = dumps.begin(); d != over; ++d) {
        EXPECT_EQ((*d)["state"], (*d)["time"].get<double>() < kPlayAt ? 0 : kPlaying) << d->dump();
    }
    EXPECT_EQ((*over)["best"], (*over)["score"]);
    EXPECT_FLOAT_EQ(dumps.back()["speed"].get<float>(), 0.5f);
}

TEST_F(EndToEndTest, ARevivedRunPlaysOnWithItsScore) {
    nlohmann::json crash = FirstCrash();
    ASSERT_FALSE(crash.is_null());
    const double crashedBy = crash["time"].get<double>();
    const int score = crash["score"];
    std::ostringstream script;
    script << "at " << kPlayAt << " click " << kPlay << "\n"
           << "at " << crashedBy + 0.5 << " click " << kRevive
           << "\n"
           // The Java side's answer that the video was watched to its reward.
           << "at " << crashedBy + 4.0 << " java {\"type\":7,\"msg\":\"1\"}\n"
           << "at " << crashedBy + 5.0 << " dump\n";
    BinaryResult result = Play(script.str());
    ASSERT_EQ(result.status, 0) << result.err;
    auto log = Lines(result.err);
    std::size_t playing = Find(log, "[desktop SDK] rewarded video playing");
    ASSERT_NE(playing, std::string::npos) << result.err;
    EXPECT_NE(Find(log, "[desktop SDK] rewarded video finished", playing), std::string::npos);
    EXPECT_EQ(Find(log, "返回主界面"), std::string::npos);

    auto dumps = Dumps(result.out);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["state"], kPlaying);
    EXPECT_GE(dumps[0]["score"].get<int>(), score);
}

// The second tap lands while the video is on its way, when the Java side has no other video
// ready: the revive control takes no press then (a script's click on it is refused), so the run
// is not lost down the no-video path home.
TEST_F(EndToEndTest, ReviveTakesNoSecondTapWhileItsVideoIsInFlight) {
    nlohmann::json crash = FirstCrash();
    ASSERT_FALSE(crash.is_null());
    const double crashedBy = crash["time"].get<double>();
    std::ostringstream script;
    script << "at " << kPlayAt << " click " << kPlay << "\n"
           << "at " << crashedBy + 0.5 << " click " << kRevive << "\n"
           << "at " << crashedBy + 0.6 << " click " << kRevive << "\n";
    BinaryResult result = Play(script.str());
    EXPECT_EQ(result.status, 1);
    auto log = Lines(result.err);
    EXPECT_NE(Find(log, "script line 3: the control " + std::string(kRevive) + " is disabled"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(Count(log, "[desktop SDK] rewarded video playing"), 1u) << result.err;
    EXPECT_EQ(Find(log, "返回主界面"), std::string::npos) << result.err;
}

// What every replay and bug report relies on: a seed plays the same game, line for line.
TEST_F(EndToEndTest, TwoAutoplayRunsOfOneSeedPrintTheSame) {
    auto play = [] {
        TempDir data;
        return RunBinary({"--headless", "--autoplay", "--seconds", "120", "--seed", "5",
                          "--data-dir", data.Path().string()});
    };
    BinaryResult first = play();
    BinaryResult second = play();
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_FALSE(first.out.empty());
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(first.err, second.err);
}

// Game time is counted in whole fixed steps, so it reads as the steps say, not as a sum of
// frame times (1.9999999999999978) that drifts over a long run.
TEST_F(EndToEndTest, GameTimeIsWholeStepsAtEveryLength) {
    BinaryResult result = Play("at 2.0 dump\nat 600.02 dump\n");
    ASSERT_EQ(result.status, 0) << result.err;
    auto dumps = Dumps(result.out);
    ASSERT_EQ(dumps.size(), 2u) << result.out;
    EXPECT_NE(result.out.find("\"time\":2.0}"), std::string::npos) << result.out;
    EXPECT_EQ(dumps[1]["time"].get<double>(), 600.02);
}

TEST_F(EndToEndTest, AutoplayPlaysTenMinutesOfRuns) {
    TempDir data;
    BinaryResult result = RunBinary({"--headless", "--autoplay", "--seconds", "600", "--seed", "1",
                                     "--data-dir", data.Path().string()});
    ASSERT_EQ(result.status, 0) << result.err;
    auto lines = Lines(result.out);
    ASSERT_FALSE(lines.empty());
    nlohmann::json summary = nlohmann::json::parse(lines.back());
    EXPECT_GE(summary["runs"].get<int>(), 3);
    EXPECT_GT(summary["bestScore"].get<int>(), 100);
    EXPECT_GT(summary["maxMoveSpeed"].get<double>(), 0.6);
    EXPECT_GT(summary["rubies"].get<int>(), 0);
    // Bricks, rubies, fragments and smoke all go again: the scene stays near the size it was
    // built, with room for one stretch of track's spawns.
    std::vector<nlohmann::json> resting = Dumps(Play("at 0.5 dump\n").out);
    ASSERT_EQ(resting.size(), 1u);
    EXPECT_LT(summary["peakLiveObjects"].get<int>(), resting[0]["objects"].get<int>() + 150);
    EXPECT_GE(Count(Lines(result.err), "[desktop SDK] rewarded video playing"), 1u);
}
