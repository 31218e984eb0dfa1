#include "shell/c_utils.h"

#include "progress/c_player_prefs.h"

void CUtils::IncreaseNumofEnterScene(const std::string& sceneName) {
    const std::string key = "numof_enter_scene_" + sceneName;
    CPlayerPrefs::SetInt(key, CPlayerPrefs::GetInt(key, 0) + 1);
}
