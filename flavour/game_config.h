#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flavour/bloom_choice.h"

// The game's configuration, assets/config/game.json: fixed per build, read and checked as a whole
// once at start-up. A member that is missing, of the wrong type or out of range stops the start
// with one engine::ConfigError naming the file, the member and the fault; after that every
// setting is a field of its own type. Only "look" and "compliance" are forgiving: a fault there is
// logged as an error and the game goes on as it would without them.
struct GameConfig {
    // The scrambled store's salts: a store reads only what was written with the same ones.
    struct PlayerPrefs {
        using DerivationSalt = std::array<std::uint8_t, 13>;
        int salt = 0;  // positive
        DerivationSalt derivationSalt{};
        // 26 hexadecimal digits, as the file writes the derivation salt.
        static std::optional<DerivationSalt> DerivationSaltFromHex(std::string_view hex);
    };
    // Which store the build is made for ("xiaomi", "oppo", "vivo" or another store's name), and
    // whether it is a test build.
    struct Version {
        std::string flavour;
        bool test = false;
    };
    // The desktop channel SDK's timings, which its Java side reads: each under an hour.
    struct DesktopSdk {
        double initDelaySeconds = 0;
        double loginDelaySeconds = 0;
        double advertLoadSeconds = 0;
        double rewardedVideoSeconds = 0;
        double rewardResultDelaySeconds = 0;
    };
    // The embedded JVM's options, and the class-data archive among the game's files (empty when
    // the file names none).
    struct JavaVm {
        std::vector<std::string> options;
        std::string classDataArchive;
    };
    // Real-time seconds from an interstitial's request to the advert, and the whole seconds
    // between two splash adverts.
    struct AdvertPacing {
        float interstitialDelaySeconds = 0;
        int splashIntervalSeconds = 0;
    };
    // The Android package whose store page "rate" opens: a package name, so that nothing else
    // reaches the address.
    struct Store {
        std::string androidPackageID;
    };
    struct Look {
        BloomChoice bloom = BloomChoice::Automatic;
    };
    // The address the contact page shows; empty when the file has none.
    struct Compliance {
        std::string contactEmail;
    };

    PlayerPrefs playerPrefs;
    Version version;
    DesktopSdk desktopSdk;
    JavaVm javaVm;
    AdvertPacing advertPacing;
    Store store;
    Look look;
    Compliance compliance;
    // The file's settings as one canonical text (compact JSON, members in order), overrides
    // applied: a recorded replay holds its digest, and plays only where it is the same.
    std::string contents;

    // What one run changes: --flavour plays the build of another store.
    struct Overrides {
        std::string flavour;  // empty: the file's
    };

    // Each throws engine::ConfigError at the first fault; `fileName` names a text in messages.
    static GameConfig Parse(std::string_view text, std::string fileName,
                            const Overrides& overrides = {});
    static GameConfig Read(const std::filesystem::path& file, const Overrides& overrides = {});

    // The configuration the process runs with, until the engine resets.
    static const GameConfig& Use(GameConfig config);
    // Reads assets/config/game.json and uses it.
    static const GameConfig& LoadShipped(const Overrides& overrides = {});
    // Throws engine::ConfigError when none is in use.
    static const GameConfig& Current();
    static void Forget();
};
