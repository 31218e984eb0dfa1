// What a player earned or bought survives a damaged save, and a damaged save never stops the
// game: the real binary on a data directory mended or broken with `pipeball prefs`.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/run_binary.h"
#include "tests/support/dumps.h"

namespace {

using nlohmann::json;

// An action without its time: a case puts the second in front and Play adds "at ", so "1 " + kPlay
// becomes "at 1 click Canvas/HomePanel/PlayButton".
constexpr const char* kPlay = "click Canvas/HomePanel/PlayButton";
constexpr const char* kOpenShop = "click Canvas/HomePanel/ShopButton";
constexpr const char* kDraw = "click Canvas/ShopPanel/RandomBtn";
constexpr const char* kOk = "click Canvas/ShopPanel/BuyFrame/Card/OkButton";
constexpr const char* kReplay = "click Canvas/ContinuePanel/ReplayButton";
// Whole AES blocks whose padding is wrong, and a text that is not whole blocks at all.
constexpr const char* kBadPadding = "AAAAAAAAAAAAAAAAAAAAAA==";
constexpr const char* kNotBlocks = "AAAA";

// A line of the script and what the dump it prints must hold.
struct Expected {
    // Seconds of game time as text, pasted into the script unchanged. Dumps are matched to these
    // entries by position, so a case lists them in rising time.
    std::string at;
    json fields;
};

struct Case {
    const char* name;
    // The order counts: a raw-set that damages a value has to follow the set-int of the same key,
    // or the good value would replace the damage.
    std::vector<std::vector<std::string>> prefs;  // `pipeball prefs` commands, in order
    std::vector<std::string> script;              // the actions, before the dumps
    std::vector<Expected> dumps;
    std::string damagedKey;  // reported once by name, when not empty
    // Looked up under damagedKey, so it needs that one set too. It stays empty where the game is
    // expected to store the key anew, as with the coins.
    std::string keptText;    // and still stored as it was, when not empty
    std::vector<std::pair<std::string, std::string>> stored;  // get-int after the game
};

// Googletest builds a new fixture for each case, so each has its own data directory. Within a case
// Prefs and Play share it: the tool damages what the game then loads, and afterwards reads what
// the game left.
class KeptProgressTest : public ::testing::TestWithParam<Case> {
  protected:
    // Wraps a bare command for the binary: {"set-int", "coins", "5"} becomes prefs set-int coins 5
    // --data-dir and the directory. The arguments are taken by value because they are changed
    // here.
    BinaryResult Prefs(std::vector<std::string> args) {
        args.insert(args.begin(), "prefs");
        args.insert(args.end(), {"--data-dir", data.Path().string()});
        return RunBinary(args);
    }
    std::string Stored(const std::string& command, const std::string& key) {
        // The tool's output ends in a newline, which would spoil the comparison with the bare
        // expected text.
        std::string value = Prefs({command, key}).out;
        while (!value.empty() && value.back() == '\n') value.pop_back();
        return value;
    }
    BinaryResult Play(const Case& c) {
        std::string script;
        for (const std::string& line : c.script) script += "at " + line + "\n";
        // The dumps are written after all the actions, though their times interleave: in the coins
        // case the click at 10.5 stands before the dump at 2. Lines take effect by their time, not
        // by their place in the script.
        for (const Expected& dump : c.dumps) script += "at " + dump.at + " dump\n";
        auto file = data.Write("script.txt", script);
        return RunBinary({"--headless", "--script", file.string(), "--seed", "1", "--data-dir",
                          data.Path().string()});
    }
    TempDir data;
};

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_P(KeptProgressTest, TheGamePlaysOnAndKeepsWhatWasEarned) {
    const Case& c = GetParam();
    for (const auto& command : c.prefs) ASSERT_EQ(Prefs(command).status, 0) << command[0];
    const BinaryResult game = Play(c);
    ASSERT_EQ(game.status, 0) << game.err;
    // A click that finds no usable control is reported with its script line. Without this check a
    // case could pass although its shop or replay step never happened.
    EXPECT_EQ(game.err.find("script line"), std::string::npos) << "every control was there\n"
                                                               << game.err;
    const auto dumps = Dumps(game.out);
    ASSERT_EQ(dumps.size(), c.dumps.size()) << game.out;
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        // Only the fields a case names are compared; the rest of the dump is free to change.
        for (const auto& [field, value] : c.dumps[i].fields.items()) {
            EXPECT_EQ(dumps[i][field], value) << field << " at " << c.dumps[i].at;
        }
    }
    if (!c.damagedKey.empty()) {
        // Exactly one report is wanted, so neither silence nor a message at each reading passes. A
        // case with no damaged key allows no error line at all.
        EXPECT_EQ(Count(game.err, "settings value \"" + c.damagedKey + "\" cannot be read"), 1u)
            << game.err;
    } else {
        EXPECT_EQ(game.err.find("[error]"), std::string::npos) << game.err;
    }
    if (!c.keptText.empty()) {
        EXPECT_EQ(Stored("raw-get", c.damagedKey), c.keptText) << "left for mending";
    }
    // Read by a new process after the game has ended, so this proves what reached the disk, not
    // what the game held in memory. In the shop case the draw takes 50 from the last good 120, and
    // 70 must be both shown and stored.
    for (const auto& [key, value] : c.stored) EXPECT_EQ(Stored("get-int", key), value) << key;
}

const json kRunning = {{"state", 1}, {"panels", {"PlayPanel"}}};
// Expected at 10 after Play at 1: the crash comes near 4 and the countdown ends near 8, yet both
// panels are still up. That is why ReplayButton can be clicked at 10.5 and the state is 1 again at
// 12.5.
const json kOffered = {{"state", 2}, {"panels", {"GameOverPanel", "ContinuePanel"}}};

// The player who does not steer crashes about three seconds after Play; the continue offer
// then counts down for four seconds.
INSTANTIATE_TEST_SUITE_P(
    , KeptProgressTest,
    ::testing::Values(
        Case{"an unreadable best score reads as the last good copy's and the run plays",
             {{"set-int", "best_score", "30"},
              {"set-int", "coins", "5"},
              {"raw-set", "best_score", kNotBlocks}},
             {std::string("1 ") + kPlay},
             {{"2", {{"state", 1}, {"best", 30}}}, {"10", {{"best", 30}, {"state", 2}}}},
             "best_score",
             kNotBlocks,
             {}},
        Case{"unreadable coins with no good copy play as none, and the offer runs out",
             {{"raw-set", "coins", kBadPadding}},
             {std::string("1 ") + kPlay, std::string("10.5 ") + kReplay},
             {{"2", kRunning}, {"10", kOffered}, {"12.5", {{"state", 1}, {"balance", 0}}}},
             "coins",
             "",
             {{"coins", "0"}}},
        Case{"unreadable coins buy from the last good balance, and the draw is kept",
             {{"set-int", "coins", "120"},
              {"set-int", "best_score", "3"},
              {"raw-set", "coins", kBadPadding}},
             {std::string("1 ") + kOpenShop, std::string("1.5 ") + kDraw, std::string("2 ") + kOk},
             {{"2.1", {{"balance", 70}, {"panels", {"HomePanel", "ShopPanel"}}}}},
             "coins",
             "",
             {{"coins", "70"}}},
        Case{"random skins with no count wear item 0",
             {{"set-int", "Ball_Count", "0"},
              {"set-int", "IsRandomBall", "1"},
              {"set-int", "Bg_Count", "-2"},
              {"set-int", "IsRandomBG", "1"}},
             {std::string("1 ") + kPlay},
             {{"2", {{"state", 1}, {"skin", 0}}}},
             "",
             "",
             {{"Curr_ball", "0"}, {"Curr_bg", "0"}}},
        Case{"the run's rubies mended with the tool are the ones the run starts with",
             {{"set-int", "RePlayRuby", "7"}},
             {std::string("1 ") + kPlay},
             {{"2", {{"state", 1}, {"ruby", 7}}}},
             "",
             "",
             {}}),
    [](const auto& info) {
        // Googletest takes no spaces or punctuation in a parameter's name, so each such character
        // becomes an underscore: "coins, and" turns into "coins__and". Names of cases must still
        // differ after that.
        std::string name;
        for (char c : std::string(info.param.name)) name += std::isalnum(c) ? c : '_';
        return name;
    });

}  // namespace
