#include "shell/c_utils.h"

#include <cstdint>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "progress/c_player_prefs.h"

int CUtils::IncreaseNumofEnterScene(const std::string& sceneName) {
    const std::string key = "numof_enter_scene_" + sceneName;
    // The count wraps at 32 bits like every stored int instead of overflowing.
    const auto next =
        static_cast<int>(static_cast<std::uint32_t>(CPlayerPrefs::GetInt(key, 0)) + 1u);
    CPlayerPrefs::SetInt(key, next);
    return next;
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
