/*
 * Fixture that gives each test a store in memory, fixed salts and known encryption switches. The
 * store and the switches are static state, so TearDown puts them back even if a test changed them;
 * the salts stay until the next SetUp. A derived fixture that overrides SetUp has to call this one
 * first.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/settings.h"
#include "progress/c_player_prefs.h"
#include "progress/player_prefs_config.h"

// A scrambled store in memory with known salts and the game's switches (encryption on, XOR off).
class ScrambledStoreTest : public ::testing::Test {
  protected:
    static constexpr int kSalt = 575885525;
    static constexpr const char* kDerivationSalt = "09e3021d1bca4063b3b6c9dec0";

    void SetUp() override {
        engine::Settings::OpenInMemory();
        UseSalts(kSalt, kDerivationSalt);
        CPlayerPrefs::useRijndael(true);
        CPlayerPrefs::useXor(false);
    }

    void TearDown() override {
        CPlayerPrefs::useRijndael(true);
        CPlayerPrefs::useXor(false);
        engine::Settings::OpenInMemory();
    }

    static void UseSalts(int salt, const std::string& derivationSalt) {
        ConfigurePlayerPrefs(
            {.salt = salt,
             .derivationSalt =
                 GameConfig::PlayerPrefs::DerivationSaltFromHex(derivationSalt).value()});
    }

    // The text as stored, without decryption.
    static std::string Stored(const std::string& key) { return engine::Settings::GetString(key); }
};
