/*
 * Splits the configured salts between the scrambled store and the key derivation.
 */
#include "progress/player_prefs_config.h"

#include "progress/c_player_prefs.h"
#include "progress/helper.h"

void ConfigurePlayerPrefs(const GameConfig::PlayerPrefs& salts) {
    CPlayerPrefs::setSalt(salts.salt);
    Helper::SetDerivationSalt(salts.derivationSalt);
}
