#pragma once

#include "shell/my_button.h"

// Opens the pause dialog in place of whatever dialog is up.
class ButtonPause : public engine::ComponentOf<ButtonPause, MyButton> {
  public:
    void OnButtonClick() override;
};
