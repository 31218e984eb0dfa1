/*
 * Polls once a frame and turns a back key press into a request for the quit dialog.
 */
#include "shell/quit_on_back.h"

#include "platform/application.h"
#include "shell/dialog_controller.h"

void QuitOnBack::OnFrame() {
    DialogController* controller = DialogController::instance.Get();
    if (engine::Application::GetPlatform() != engine::Platform::Desktop || !controller) return;
    // The order matters: while a dialog is showing, TakeBackKey() is not called here.
    if (controller->IsDialogShowing() || !controller->TakeBackKey()) return;
    controller->ShowDialog(DialogType::QuitGame, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}
