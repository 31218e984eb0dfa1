/*
 * Implements the static helpers as thin forwards to the engine and to Progress, so counts and
 * flags are kept there and not here. Loading a scene chooses between the fader and a direct
 * switch, while rating chains the link hook, the store page and the stored flag. The analytics
 * calls have empty bodies.
 */
#include "shell/c_utils.h"

#include "flavour/game_config.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/time.h"
#include "platform/ui/text.h"
#include "progress/progress.h"
#include "shell/screen_fader.h"

namespace {

constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=";

}  // namespace

int CUtils::IncreaseNumofEnterScene(const std::string& sceneName) {
    return Progress::CountSceneEntry(sceneName);
}

void CUtils::LoadScene(int sceneIndex, bool useScreenFader) {
    // The fader's instance can be empty, so a fade asked for without one falls through to the log
    // line and the direct load.
    if (useScreenFader && ScreenFader::instance) {
        ScreenFader::instance->GotoScene(sceneIndex);
        return;
    }
    if (useScreenFader) {
        // Switch without the fade rather than not at all.
        engine::Log::Error("CUtils.LoadScene: no screen fader, loading scene " +
                           std::to_string(sceneIndex) + " without the fade");
    }
    engine::SceneManager::Load(sceneIndex);
}

void CUtils::RateGame() {
    // Calling an empty std::function throws, so the hook is tested first.
    if (runLink2Store) runLink2Store();
    OpenStore();
    SetRateGame();
}

void CUtils::OpenStore() {
    // The configuration let through only a package name: nothing else reaches the address.
    engine::Application::OpenUrl(kStorePage + GameConfig::Current().store.androidPackageID);
}

void CUtils::SetRateGame() {
    Progress::SetRated();
}

double CUtils::GetCurrentTimeInMills() {
    return engine::Time::WallClockMs();
}

std::vector<engine::Transform*> CUtils::GetChildren(engine::Transform& transform) {
    return transform.Children();
}

void CExtension::SetText(engine::SceneObject& obj, const std::string& value) {
    if (auto* text = obj.GetComponent<engine::Text>()) SetText(*text, value);
}

void CExtension::SetText(engine::Text& text, const std::string& value) {
    text.SetText(value);
}

void PluginExtension::MoveLocalZ(engine::Transform& transform, float deltaZ) {
    // This is a copy, so the transform moves only at the write-back: z 2 with deltaZ -0.5 becomes
    // 1.5.
    engine::Vec3 position = transform.LocalPosition();
    position.z += deltaZ;
    transform.SetLocalPosition(position);
}

void CFirebase::LogEvent(const std::string&, const std::string&, double) {}
void CFirebase::LogEvent(const std::string&, const std::string&) {}
void CFirebase::LogEvent(const std::string&) {}
