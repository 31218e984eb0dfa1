// The settings panels as a player meets them: the real executable, headless, across launches and
// store flavours.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/run_binary.h"
#include "tests/support/dumps.h"

namespace {

constexpr const char* kOpenSettings = "click Canvas/HomePanel/SettingButton";
constexpr const char* kSoundToggle = "click Canvas/SettingsPanel/Card/SoundRow/Toggle";

// One data directory lasts for the whole test, so every Play after the first is a relaunch on what
// the earlier ones saved.
class SettingsEndToEndTest : public ::testing::Test {
  protected:
    // The game headless on the data directory with these extra arguments and this script.
    BinaryResult Play(const std::string& script, std::vector<std::string> extra = {}) {
        auto file = data.Write("script.txt", script);
        std::vector<std::string> args = {"--headless", "--script",   file.string(),       "--seed",
                                         "1",          "--data-dir", data.Path().string()};
        // The extra arguments go after the fixed ones; without them the run uses the configured
        // flavour.
        args.insert(args.end(), extra.begin(), extra.end());
        return RunBinary(args);
    }
    // Asks the binary's own prefs command in a separate process, so it sees only what the game has
    // stored in the data directory, not what it held in memory.
    std::string Pref(const std::string& key) {
        BinaryResult result =
            RunBinary({"prefs", "get-int", key, "--data-dir", data.Path().string()});
        EXPECT_EQ(result.status, 0) << result.err;
        // Keeps the first line only. Without a newline find gives npos, and substr then returns
        // the whole text.
        return result.out.substr(0, result.out.find('\n'));
    }
    // With no dumps the result is a null JSON value, so the caller's comparison fails as an
    // ordinary expectation instead of calling back() on an empty vector.
    static nlohmann::json LastDump(const std::string& out) {
        const std::vector<nlohmann::json> dumps = Dumps(out);
        return dumps.empty() ? nlohmann::json() : dumps.back();
    }
    TempDir data;
};

TEST_F(SettingsEndToEndTest, ASoundSwitchTappedOffIsStillOffAfterARelaunch) {
    const std::string tapSound =
        std::string("at 1 ") + kOpenSettings + "\nat 1.2 " + kSoundToggle + "\nat 1.4 app quit\n";
    ASSERT_EQ(Play(tapSound).status, 0);
    EXPECT_EQ(Pref("sound_enabled"), "0");
    // Relaunched, the switch starts off, so the same tap turns it back on.
    ASSERT_EQ(Play(tapSound).status, 0);
    // The same script ends in the opposite value only if the second launch read the stored 0; a
    // switch that started on again would be turned off and leave 0.
    EXPECT_EQ(Pref("sound_enabled"), "1");
}

TEST_F(SettingsEndToEndTest, TheFlavourOptionShowsAnotherStoresContactPages) {
    const std::string email = std::string("at 1 ") + kOpenSettings +
                              "\nat 1.2 click Canvas/SettingsPanel/Card/EmailButton\n"
                              "at 1.3 expect-log 点击用户协议按钮\nat 1.4 dump\n";
    BinaryResult oppo = Play(email, {"--flavour", "oppo"});
    ASSERT_EQ(oppo.status, 0) << oppo.err;
    // The list must match in order as well as content, with the panel opened last at the end.
    EXPECT_EQ(LastDump(oppo.out)["panels"],
              nlohmann::json({"HomePanel", "SettingsPanel", "EmailPanel"}));
    EXPECT_NE(oppo.err.find("flavour for this run: oppo"), std::string::npos) << oppo.err;

    // The configured Xiaomi build has no e-mail button to tap.
    BinaryResult xiaomi = Play(email);
    EXPECT_NE(xiaomi.status, 0);
    EXPECT_NE(xiaomi.err.find("EmailButton"), std::string::npos) << xiaomi.err;
}

TEST_F(SettingsEndToEndTest, AFlavourThatIsNoPlainNameIsAUsageError) {
    // An empty name, a capital letter, a path that climbs out of its folder and a space. Each must
    // end with status 2 and an error that names the option.
    for (const char* bad : {"", "Oppo", "../oppo", "oppo vivo"}) {
        BinaryResult result = Play("at 1 dump\n", {"--flavour", bad});
        EXPECT_EQ(result.status, 2) << bad;
        EXPECT_NE(result.err.find("--flavour"), std::string::npos) << result.err;
    }
}

}  // namespace
