/*
 * Turns the overlay image on and off from the controller's opened and closed events, which it
 * subscribes to once at start. While enabled it also listens for scene loads, and each of them
 * turns the image off.
 */
#include "shell/dialog_overlay.h"

#include "platform/scene.h"
#include "shell/dialog_controller.h"

void DialogOverlay::OnCreate() {
    overlay = GetComponent<engine::Image>();
}

// Subscribes at start rather than at creation, because the controller sets its instance in its own
// OnCreate.
void DialogOverlay::OnStart() {
    // Both handlers go with the overlay.
    DialogController& controller = *DialogController::instance;
    controller.onDialogsOpened.Add(
        *this, [this] { SetShown(true); }, "DialogOverlay.Show");
    controller.onDialogsClosed.Add(
        *this, [this] { SetShown(false); }, "DialogOverlay.Hide");
}

void DialogOverlay::OnEnable() {
    // A dialog that disappears without Close raises no onDialogsClosed, so a scene load resets the
    // image itself.
    sceneLoaded_ =
        engine::SceneManager::SceneLoaded().Add(*this, [this](engine::Scene&) { SetShown(false); });
}

void DialogOverlay::OnDisable() {
    // Pairs with OnEnable; without it each re-enabling would add one more handler.
    engine::SceneManager::SceneLoaded().Remove(sceneLoaded_);
}

void DialogOverlay::SetShown(bool shown) {
    if (overlay) overlay->enabled = shown;
}
