/*
 * Looks up the dialog for dialogType and shows it under the dialogShow rule.
 */
#include "shell/button_open_dialog.h"

#include "shell/dialog_controller.h"

void ButtonOpenDialog::OnButtonClick() {
    MyButton::OnButtonClick();
    DialogController& controller = *DialogController::instance;
    controller.ShowDialog(controller.GetDialog(dialogType), dialogShow);
}
