// Rewarded videos and interstitials against a Java side whose adverts are always ready and which
// answers nothing by itself: each script plays the channel SDK's answers, or leaves them out, and
// the app's trips to the background.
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

constexpr const char* kLogin = "at 1 java {\"type\":2,\"msg\":\"\"}\n";
constexpr const char* kPlay = "at 3 click Canvas/HomePanel/PlayButton\n";
constexpr const char* kVideoRequest = "[silent host] request 5";
constexpr const char* kInterstitialRequest = "[silent host] request 3";
constexpr const char* kGivenUp = "rewarded video unanswered: its offer is open again";
constexpr const char* kRewarded = "java {\"type\":7,\"msg\":\"1\"}";
constexpr const char* kNotRewarded = "java {\"type\":7,\"msg\":\"0\"}";
constexpr int kPlaying = 1;
constexpr int kPaused = 2;

BinaryResult Play(const std::string& script) {
    TempDir data;
    auto file = data.Write("script.txt", script);
    return RunBinary({"--headless", "--script", file.string(), "--seed", "1", "--data-dir",
                      data.Path().string(), "--java-classpath", PIPEBALL_JAVA_TEST_JAR,
                      "--java-host", "games.pipeball.testing.SilentVideoHost"});
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

long Count(const std::vector<std::string>& lines, const std::string& text) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

// When the ball of a run started by `before` first lies crashed, in seconds of game time.
std::optional<double> CrashTime(const std::string& before) {
    std::ostringstream probe;
    probe << before;
    for (int quarter = 12; quarter <= 120; ++quarter) probe << "at " << quarter / 4.0 << " dump\n";
    for (const nlohmann::json& dump : Dumps(Play(probe.str()).out)) {
        if (dump["state"] == kPaused) return dump["time"].get<double>();
    }
    return std::nullopt;
}

// Script lines at offsets from the crash: {seconds after it, command}.
struct AfterCrash {
    double offset;
    std::string command;
};

struct Case {
    const char* name;
    std::string before;  // lines up to and including the run's start
    std::vector<AfterCrash> after;
    int state;           // of the last dump, taken after the last line
    long videoRequests;  // rewarded videos the Java side was asked for
    std::optional<int> balance;
    long givenUp;  // videos given up on unanswered
};

std::string Script(const Case& c, double crash) {
    std::ostringstream script;
    script << c.before;
    double last = 0;
    for (const AfterCrash& line : c.after) {
        script << "at " << crash + line.offset << " " << line.command << "\n";
        last = std::max(last, line.offset);
    }
    // Past the 1.5 s a replay takes to play.
    script << "at " << crash + last + 2.0 << " dump\n";
    return script.str();
}

}  // namespace

// A video that never answers gives its offer back (clicks on a locked or hidden control fail the
// script); a result counts once, against a video that was asked for.
TEST(RewardVideoEndToEndTest, EachResultCountsOnceAndNoMissingOneStrandsThePlayer) {
    const std::string revive = "click Canvas/ContinuePanel/Card/ReviveButton";
    const std::string shopVideo = std::string(kLogin) +
                                  "at 1.5 click Canvas/HomePanel/ShopButton\n"
                                  "at 2 click Canvas/ShopPanel/WatchAdBtn\n";
    const std::vector<Case> cases = {
        {"a revive video unanswered across the app's trip away is given up on soon after",
         std::string(kLogin) + kPlay,
         {{0.5, revive}, {0.6, "app pause"}, {1.0, "app resume"}, {3.5, revive}},
         kPaused,
         2,
         {},
         1},
        {"one unanswered with the app in front is given up on after a bounded wait; the "
         "countdown then runs out to replay",
         std::string(kLogin) + kPlay,
         {{0.5, revive}, {36, "click Canvas/ContinuePanel/ReplayButton"}},
         kPlaying,
         1,
         {},
         1},
        {"a video still playing in the background past the bounded wait is not given up on",
         std::string(kLogin) + kPlay,
         {{0.5, revive}, {0.6, "app pause"}, {40, "app resume"}, {40.5, kRewarded}},
         kPlaying,
         1,
         {},
         0},
        {"a result after the video was given up on still revives",
         std::string(kLogin) + kPlay,
         {{0.5, revive}, {0.6, "app pause"}, {1.0, "app resume"}, {3.5, kRewarded}},
         kPlaying,
         1,
         {},
         1},
        {"a shop video never answered leaves the next run's revive free",
         shopVideo + "at 2.5 click Canvas/ShopPanel/Card/CloseButton\n" + kPlay,
         {{0.5, revive}},
         kPaused,
         2,
         {},
         1},
        {"a second result for one revive video does not revive",
         std::string(kLogin) + kPlay,
         {{0.5, revive}, {1.0, kNotRewarded}, {1.5, kRewarded}},
         kPaused,
         1,
         {},
         0},
        {"a second result for one shop video adds nothing",
         shopVideo + "at 2.5 " + kRewarded + "\nat 2.6 " + kRewarded + "\n" + kPlay,
         {},
         kPaused,
         1,
         20,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<double> crash = CrashTime(c.before);
        if (!crash) {
            ADD_FAILURE() << "the ball never crashed";
            continue;
        }
        BinaryResult result = Play(Script(c, *crash));
        EXPECT_EQ(result.status, 0) << result.err;
        auto log = Lines(result.err);
        EXPECT_EQ(Count(log, kVideoRequest), c.videoRequests) << result.err;
        auto dumps = Dumps(result.out);
        if (dumps.empty()) {
            ADD_FAILURE() << "no dump";
            continue;
        }
        EXPECT_EQ(dumps.back()["state"], c.state) << dumps.back().dump();
        if (c.balance) {
            EXPECT_EQ(dumps.back()["balance"], *c.balance) << dumps.back().dump();
        }
        EXPECT_EQ(Count(log, kGivenUp), c.givenUp) << result.err;
    }
}

// A pause inside the interstitial's second: nothing is asked for while the app is away (a
// message from the Java side marks the end of that time in the log), and the return decides
// afresh: one interstitial, or none after a rewarded video.
TEST(RewardVideoEndToEndTest, NoInterstitialIsAskedForWhileTheAppIsInTheBackground) {
    struct BackgroundCase {
        const char* name;
        std::string before;  // up to the pause, inside the shop's interstitial second
        long afterReturn;    // interstitials asked for after the return
    };
    const std::string shop = std::string(kLogin) + "at 2 click Canvas/HomePanel/ShopButton\n";
    const BackgroundCase cases[] = {
        {"a return offers one", shop, 1},
        {"a rewarded video just played", shop + "at 2.3 click Canvas/ShopPanel/WatchAdBtn\n", 0},
    };
    for (const BackgroundCase& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryResult result = Play(c.before +
                                   "at 2.5 app pause\n"
                                   "at 4.9 java {\"type\":0,\"msg\":\"\"}\n"
                                   "at 5 app resume\n"
                                   "at 8 dump\n");
        ASSERT_EQ(result.status, 0) << result.err;
        auto log = Lines(result.err);
        auto paused = std::find_if(log.begin(), log.end(), [](const std::string& line) {
            return line.find("On Application Pause") != std::string::npos;
        });
        auto back = std::find_if(paused, log.end(), [](const std::string& line) {
            return line.find("Plovar InitSDKSuccessful") != std::string::npos;
        });
        ASSERT_NE(back, log.end()) << result.err;
        EXPECT_EQ(Count({paused, back}, kInterstitialRequest), 0) << result.err;
        EXPECT_EQ(Count({back, log.end()}, kInterstitialRequest), c.afterReturn) << result.err;
    }
}
