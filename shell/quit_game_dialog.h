#pragma once

#include "shell/yes_no_dialog.h"

// "Quit the game?": yes ends the app the way the platform lets an app end itself.
class QuitGameDialog : public engine::ComponentOf<QuitGameDialog, YesNoDialog> {
  public:
    void OnStart() override;

  private:
    void Quit();
};
