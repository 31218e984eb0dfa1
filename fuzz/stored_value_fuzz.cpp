// Stored values edited by hand: reading one may fail with an error naming the key, and must leave
// the stored text as it was.
#include <cstdint>
#include <string>

#include "platform/settings.h"
#include "progress/c_player_prefs.h"
#include "progress/player_prefs_config.h"

namespace {
bool Configure() {
    ConfigurePlayerPrefs(GameConfig::LoadShipped().playerPrefs);
    engine::Settings::OpenInMemory();
    return true;
}

template <typename Read>
void ReadExpectingOnlyAKeyedError(Read read) {
    try {
        read();
    } catch (const std::exception& e) {
        if (std::string(e.what()).find("coins") == std::string::npos) __builtin_trap();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool configured = Configure();
    (void)configured;
    std::string stored(reinterpret_cast<const char*>(data), size);
    engine::Settings::SetString("coins", stored);
    ReadExpectingOnlyAKeyedError([] { CPlayerPrefs::GetInt("coins"); });
    ReadExpectingOnlyAKeyedError([] { CPlayerPrefs::GetString("coins"); });
    ReadExpectingOnlyAKeyedError([] { CPlayerPrefs::GetFloat("coins", 0.0f); });
    if (engine::Settings::GetString("coins") != stored) __builtin_trap();
    return 0;
}
