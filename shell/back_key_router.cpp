/*
 * Turns a desktop back key press into at most one action per frame: a click on the first active
 * step, or else the quit dialog over an active home screen.
 */
#include "shell/back_key_router.h"

#include "platform/application.h"
#include "platform/scene_object.h"
#include "shell/dialog_controller.h"

void BackKeyRouter::OnFrame() {
    DialogController* controller = DialogController::instance.Get();
    if (engine::Application::GetPlatform() != engine::Platform::Desktop || !controller) return;
    // The order matters: while a dialog is showing, TakeBackKey is not called, so the press is not
    // taken from the dialog.
    if (controller->IsDialogShowing() || !controller->TakeBackKey()) return;
    for (const engine::Ref<engine::Button>& step : steps) {
        if (step && step->Object().ActiveInHierarchy()) {
            step->Click();
            return;
        }
    }
    if (home && home->ActiveInHierarchy()) {
        controller->ShowDialog(DialogType::QuitGame, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    }
}
