#pragma once

#include "shell/my_button.h"

// Opens the game's store page so the player can rate it (CUtils::RateGame).
class ButtonRate : public engine::ComponentOf<ButtonRate, MyButton> {
  public:
    void OnButtonClick() override;
};
