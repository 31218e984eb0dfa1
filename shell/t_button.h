#pragma once

#include <string>

#include "shell/my_button.h"

// A two-state button: each click plays the click sound, flips the state and shows the picture of
// the new state on the button's own image.
class TButton : public engine::ComponentOf<TButton, MyButton> {
  public:
    bool isOn = false;
    // The sprites of the two states.
    std::string on;
    std::string off;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    // Shows `on` while on, else `off`; an object without an image shows nothing.
    void UpdateButtons();
    void OnButtonClick() override;
};
