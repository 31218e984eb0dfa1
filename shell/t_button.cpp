/*
 * SetIsOn keeps state and picture together; code that writes the public isOn directly must call
 * UpdateButtons afterwards.
 */
#include "shell/t_button.h"

#include "platform/ui/image.h"

void TButton::SetIsOn(bool value) {
    isOn = value;
    UpdateButtons();
}

void TButton::UpdateButtons() {
    if (auto* image = GetComponent<engine::Image>()) image->sprite = isOn ? on : off;
}

void TButton::OnButtonClick() {
    MyButton::OnButtonClick();
    SetIsOn(!isOn);
}
