#include "shell/dialog_overlay.h"

#include "platform/scene.h"
#include "shell/dialog_controller.h"

void DialogOverlay::OnCreate() {
    overlay = GetComponent<engine::Image>();
}

void DialogOverlay::OnStart() {
    controller_ = DialogController::instance;
    opened_ = controller_->onDialogsOpened.Add([this] { SetShown(true); }, "DialogOverlay.Show");
    closed_ = controller_->onDialogsClosed.Add([this] { SetShown(false); }, "DialogOverlay.Hide");
}

void DialogOverlay::OnEnable() {
    sceneLoaded_ =
        engine::SceneManager::SceneLoaded().Add([this](engine::Scene&) { SetShown(false); });
}

void DialogOverlay::OnDisable() {
    engine::SceneManager::SceneLoaded().Remove(sceneLoaded_);
}

void DialogOverlay::OnDestroy() {
    // The controller may be gone first when the whole scene goes.
    if (controller_) {
        controller_->onDialogsOpened.Remove(opened_);
        controller_->onDialogsClosed.Remove(closed_);
    }
}

void DialogOverlay::SetShown(bool shown) {
    if (overlay) overlay->enabled = shown;
}
