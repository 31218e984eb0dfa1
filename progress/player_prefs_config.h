#pragma once

#include "flavour/game_config.h"

// Start-up: hands the scrambled store the configuration's salts, before anything reads the store.
void ConfigurePlayerPrefs(const GameConfig::PlayerPrefs& salts);
