#include "shell/c_utils.h"

#include "progress/c_player_prefs.h"

int CUtils::IncreaseNumofEnterScene(const std::string& sceneName) {
    const std::string key = "numof_enter_scene_" + sceneName;
    const int count = CPlayerPrefs::GetInt(key, 0) + 1;
    CPlayerPrefs::SetInt(key, count);
    return count;
}
