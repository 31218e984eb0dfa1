// The game's configuration file, as a packager or a player might edit it: it is refused with a
// message naming the file, or every setting the game reads from it works.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/desktop_java.h"
#include "flavour/bloom_choice.h"
#include "flavour/game_config.h"
#include "flavour/version.h"
#include "platform/config.h"
#include "platform/log.h"
#include "progress/player_prefs_config.h"
#include "shell/c_utils.h"

namespace {

constexpr std::string_view kFileName = "fuzzed/game.json";

bool Quiet() {
    engine::Log::SetQuiet(true);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = Quiet();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        GameConfig::Use(GameConfig::Parse(text, std::string(kFileName)));
    } catch (const engine::ConfigError& fault) {
        if (std::string_view(fault.what()).find(kFileName) == std::string_view::npos) {
            __builtin_trap();
        }
        return 0;
    }
    const GameConfig& config = GameConfig::Current();
    ConfigurePlayerPrefs(config.playerPrefs);
    (void)Version::IsTest();
    (void)Version::IsXiaoMi();
    (void)ChosenBloom(std::nullopt, config.look.bloom);
    (void)DesktopSdkProperties();
    CUtils::OpenStore();
    return 0;
}
