/*
 * After the base click handling, asks the dialog controller to show the Pause dialog.
 */
#include "shell/button_pause.h"

#include "shell/dialog_controller.h"

void ButtonPause::OnButtonClick() {
    MyButton::OnButtonClick();
    DialogController& controller = *DialogController::instance;
    controller.ShowDialog(controller.GetDialog(DialogType::Pause), DialogShow::REPLACE_CURRENT);
}
