#pragma once

#include "shell/dialog_type.h"
#include "shell/my_button.h"

// Opens a dialog of its type, treating the one up as its option says.
class ButtonOpenDialog : public engine::ComponentOf<ButtonOpenDialog, MyButton> {
  public:
    DialogType dialogType = DialogType::YesNo;
    DialogShow dialogShow = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING;

    void OnButtonClick() override;
};
