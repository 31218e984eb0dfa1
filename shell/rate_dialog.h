#pragma once

#include "shell/yes_no_dialog.h"

// "Rate the game?": yes opens the store page and remembers that the player rated; either answer
// is reported to the analytics hook.
class RateDialog : public engine::ComponentOf<RateDialog, YesNoDialog> {
  public:
    void OnYesClick() override;
    void OnNoClick() override;
};
