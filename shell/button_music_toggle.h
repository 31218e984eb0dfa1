#pragma once

#include "shell/t_button.h"

// The music switch: shows the stored switch when it starts; a click flips and stores it, and the
// track stops or starts again at once.
class ButtonMusicToggle : public engine::ComponentOf<ButtonMusicToggle, TButton> {
  public:
    void OnStart() override;
    void OnButtonClick() override;
};
