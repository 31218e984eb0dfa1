#pragma once

#include <cstdint>

#include "shell/my_button.h"

// Starts the game scene afresh, through the screen fader when `useScreenFader` is set.
class ButtonPlay : public engine::ComponentOf<ButtonPlay, MyButton> {
  public:
    // Kept for the scene data; the game has one scene to play in, and a click always loads it.
    std::int32_t gotoIndex = 1;
    bool useScreenFader = false;

    void OnButtonClick() override;
};
