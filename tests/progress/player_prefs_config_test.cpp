#include "progress/player_prefs_config.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/settings.h"
#include "progress/c_player_prefs.h"
#include "tests/support/temp_dir.h"

namespace {

using json = nlohmann::json;

TEST(PlayerPrefsConfigTest, ReadsBothSalts) {
    const auto config = PlayerPrefsConfig::FromGameConfig(json::parse(
        R"({"other": 1, "playerPrefs": {"salt": 42, "derivationSalt": "000102030405060708090a0bFF"}})"));
    EXPECT_EQ(config.salt, 42);
    EXPECT_EQ(config.derivationSalt[1], 0x01);
    EXPECT_EQ(config.derivationSalt[12], 0xff);
}

struct BadConfig {
    std::string text;
    std::string named;  // what the message must mention
};

TEST(PlayerPrefsConfigTest, AMissingOrMalformedSectionIsRefusedWithAClearMessage) {
    const std::vector<BadConfig> cases = {
        {R"({})", "\"playerPrefs\""},
        {R"([])", "\"playerPrefs\""},
        {R"({"playerPrefs": 5})", "\"playerPrefs\""},
        {R"({"playerPrefs": {"derivationSalt": "000102030405060708090a0b0c"}})", "\"salt\""},
        {R"({"playerPrefs": {"salt": "42", "derivationSalt": "000102030405060708090a0b0c"}})",
         "\"salt\""},
        {R"({"playerPrefs": {"salt": 0, "derivationSalt": "000102030405060708090a0b0c"}})",
         "\"salt\""},
        {R"({"playerPrefs": {"salt": 4294967296, "derivationSalt": "000102030405060708090a0b0c"}})",
         "\"salt\""},
        {R"({"playerPrefs": {"salt": 1.5, "derivationSalt": "000102030405060708090a0b0c"}})",
         "\"salt\""},
        {R"({"playerPrefs": {"salt": 42}})", "\"derivationSalt\""},
        {R"({"playerPrefs": {"salt": 42, "derivationSalt": "0001"}})", "\"derivationSalt\""},
        {R"({"playerPrefs": {"salt": 42, "derivationSalt": 7}})", "\"derivationSalt\""},
        {R"({"playerPrefs": {"salt": 42, "derivationSalt": "000102030405060708090a0bzz"}})",
         "\"derivationSalt\""},
        {R"({"playerPrefs": {"salt": 42, "derivationSalt": "+00102030405060708090a0b0c"}})",
         "\"derivationSalt\""},
    };
    for (const auto& [text, named] : cases) {
        try {
            PlayerPrefsConfig::FromGameConfig(json::parse(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
}

TEST(PlayerPrefsConfigTest, AFileThatCannotBeReadIsNamed) {
    TempDir dir;
    const std::string missing = (dir.Path() / "no-such-dir" / "game.json").string();
    try {
        ConfigurePlayerPrefs(std::filesystem::path(missing));
        ADD_FAILURE() << "accepted a missing file";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
    }
    const std::filesystem::path broken = dir.Write("broken-game.json", "{\"playerPrefs\": ");
    EXPECT_THROW(ConfigurePlayerPrefs(broken), std::runtime_error);
}

TEST(PlayerPrefsConfigTest, TheShippedConfigurationIsValid) {
    engine::Settings::OpenInMemory();
    ConfigurePlayerPrefs(engine::Assets::Path("config/game.json"));
    CPlayerPrefs::SetInt("coins", 50);
    EXPECT_EQ(CPlayerPrefs::GetInt("coins"), 50);
    engine::Settings::OpenInMemory();
}

}  // namespace
