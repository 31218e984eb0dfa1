/*
 * Runs the shared start of a scene: creation prepares the game master, tweens and store, then
 * start saves, announces the scene and plays its music. The game master keeps one instance across
 * scenes, and the button handlers only click.
 */
#include "sdk/base_controller.h"

#include "platform/log.h"
#include "platform/tween.h"
#include "progress/c_player_prefs.h"
#include "sdk/job_worker.h"
#include "shell/c_utils.h"
#include "shell/sound.h"

namespace {

void PlayClick() {
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

}  // namespace

void BaseController::OnCreate() {
    // A template is copied only while no game master is registered, so later scenes reuse the
    // first.
    if (!GameMaster::instance && gameMaster) engine::SceneObject::Instantiate(*gameMaster);
    engine::Tweens::SetDimensionMode2D(true);
    CPlayerPrefs::useRijndael(true);
    numofEnterScene = CUtils::IncreaseNumofEnterScene(sceneName);
}

void BaseController::OnStart() {
    CPlayerPrefs::Save();
    // A scene whose game master brings no job worker or music has nobody to tell.
    if (JobWorker::instance && JobWorker::instance->onEnterScene) {
        JobWorker::instance->onEnterScene(sceneName);
    }
    if (Music::instance) Music::instance->Play(music);
}

void BaseController::OnAppPause(bool) {
    engine::Log::Info("On Application Pause");
    CPlayerPrefs::Save();
}

void GameMaster::OnCreate() {
    if (!instance) {
        instance = this;
        // Without this the object would go with its scene.
        engine::SceneObject::KeepAcrossScenes(&Object());
    } else if (instance.Get() != this) {
        // Only a different copy is destroyed; the registered one survives a repeated call.
        engine::SceneObject::Destroy(&Object());
    }
}

void MainController::ShowLeaderboard() {
    PlayClick();
}

void MainController::OnShare() {
    PlayClick();
}
