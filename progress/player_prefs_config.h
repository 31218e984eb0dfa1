#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

#include "progress/helper.h"

// The two salts of the scrambled settings store. They are build configuration, kept in the
// "playerPrefs" section of assets/config/game.json: a store only reads what was written with the
// same salts.
struct PlayerPrefsConfig {
    int salt = 0;
    Helper::DerivationSalt derivationSalt{};

    // Throws std::runtime_error saying what is missing or malformed.
    static PlayerPrefsConfig FromGameConfig(const nlohmann::json& gameConfig);
};

// Start-up: reads the store's salts from the game's configuration and hands them to the store.
// Throws std::runtime_error naming the file and the fault; the game cannot start without them.
void ConfigurePlayerPrefs(const std::filesystem::path& gameConfigFile);
void ConfigurePlayerPrefs(const nlohmann::json& gameConfig);
