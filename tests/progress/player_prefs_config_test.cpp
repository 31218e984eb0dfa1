/*
 * Applies the shipped config/game.json to the player preferences and checks that an int written
 * under it reads back, using a store in memory.
 */
#include "progress/player_prefs_config.h"

#include <gtest/gtest.h>

#include "platform/assets.h"
#include "platform/settings.h"
#include "progress/c_player_prefs.h"

namespace {

TEST(PlayerPrefsConfigTest, TheShippedConfigurationIsValid) {
    engine::Settings::OpenInMemory();
    ConfigurePlayerPrefs(GameConfig::Read(engine::Assets::Path("config/game.json")).playerPrefs);
    CPlayerPrefs::SetInt("coins", 50);
    EXPECT_EQ(CPlayerPrefs::GetInt("coins"), 50);
    engine::Settings::OpenInMemory();
}

}  // namespace
