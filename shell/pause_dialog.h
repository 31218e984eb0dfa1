#pragma once

#include <functional>

#include "platform/ref.h"
#include "platform/ui/toggle.h"
#include "shell/message_dialogs.h"

// The pause dialog: its yes goes home, its no plays on; both store the music and sound switches
// as its two toggles show them.
class PauseDialog : public engine::ComponentOf<PauseDialog, YesNoDialog> {
  public:
    engine::Ref<engine::Toggle> music;
    engine::Ref<engine::Toggle> sound;
    // Plays the paused run on; the scene wires it to the run it pauses.
    std::function<void()> resumeRun;

    void OnStart() override;
    void SaveSetting();
    // Bound to both toggles.
    void OnToggleChanged();

  protected:
    // The back key means "play on", like the no button: closing alone would leave the run paused.
    void OnBackKey() override { OnNoClick(); }

  private:
    void MenuClick();
    void GotoMenu();
    void ContinueClick();
};
