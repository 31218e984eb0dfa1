#pragma once

#include "shell/t_button.h"

// The sound switch: shows the stored switch when it starts; a click flips and stores it, and the
// effects are muted or unmuted at once.
class ButtonSoundToggle : public engine::ComponentOf<ButtonSoundToggle, TButton> {
  public:
    void OnStart() override;
    void OnButtonClick() override;
};
