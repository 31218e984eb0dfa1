#include "shell/c_utils.h"

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/time.h"
#include "progress/c_player_prefs.h"

int CUtils::IncreaseNumofEnterScene(const std::string& sceneName) {
    const std::string key = "numof_enter_scene_" + sceneName;
    const int count = CPlayerPrefs::GetInt(key, 0) + 1;
    CPlayerPrefs::SetInt(key, count);
    return count;
}

void CUtils::LoadScene(int sceneIndex, bool useScreenFader) {
    if (useScreenFader) {
        // There is no screen fader in the game yet: switch without the fade rather than not at all.
        engine::Log::Error("CUtils.LoadScene: no screen fader, loading scene " +
                           std::to_string(sceneIndex) + " without the fade");
    }
    engine::SceneManager::Load(sceneIndex);
}

double CUtils::GetCurrentTimeInMills() {
    return engine::Time::WallClockMs();
}

std::vector<engine::Transform*> CUtils::GetChildren(engine::Transform& transform) {
    return transform.Children();
}
