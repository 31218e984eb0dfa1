#include "shell/c_utils.h"

#include <cstdint>

#include "progress/c_player_prefs.h"

void CUtils::IncreaseNumofEnterScene(const std::string& sceneName) {
    const std::string key = "numof_enter_scene_" + sceneName;
    // The count wraps at 32 bits like every stored int instead of overflowing.
    const auto next = static_cast<std::uint32_t>(CPlayerPrefs::GetInt(key, 0)) + 1u;
    CPlayerPrefs::SetInt(key, static_cast<int>(next));
}
