#pragma once

// The game's buttons, one class per kind of button, each binding its click when it starts. Those
// built on MyButton play the click sound before their own rule.

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui/button.h"
#include "shell/client_event_manager.h"
#include "shell/dialog_type.h"

// The base of the game's buttons: a click plays the click sound. Derived buttons replace
// OnButtonClick and usually call this one first.
class MyButton : public engine::ComponentOf<MyButton> {
  public:
    void OnStart() override;
    virtual void OnButtonClick();

  protected:
    // The button widget on this object; empty when it has none (then nothing is bound).
    engine::Ref<engine::Button> button;
};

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

// Starts the game scene afresh, through the screen fader when `useScreenFader` is set.
class ButtonPlay : public engine::ComponentOf<ButtonPlay, MyButton> {
  public:
    // Kept for the scene data; the game has one scene to play in, and a click always loads it.
    std::int32_t gotoIndex = 1;
    bool useScreenFader = false;

    void OnButtonClick() override;
};

// Opens the pause dialog in place of whatever dialog is up.
class ButtonPause : public engine::ComponentOf<ButtonPause, MyButton> {
  public:
    void OnButtonClick() override;
};

// Opens the game's store page so the player can rate it (CUtils::RateGame).
class ButtonRate : public engine::ComponentOf<ButtonRate, MyButton> {
  public:
    void OnButtonClick() override;
};

// Opens a dialog of its type, treating the one up as its option says.
class ButtonOpenDialog : public engine::ComponentOf<ButtonOpenDialog, MyButton> {
  public:
    DialogType dialogType = DialogType::YesNo;
    DialogShow dialogShow = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING;

    void OnButtonClick() override;
};

// The music switch: shows the stored switch when it starts; a click flips and stores it, and the
// track stops or starts again at once.
class ButtonMusicToggle : public engine::ComponentOf<ButtonMusicToggle, TButton> {
  public:
    void OnStart() override;
    void OnButtonClick() override;
};

// The sound switch: shows the stored switch when it starts; a click flips and stores it, and the
// effects are muted or unmuted at once.
class ButtonSoundToggle : public engine::ComponentOf<ButtonSoundToggle, TButton> {
  public:
    void OnStart() override;
    void OnButtonClick() override;
};

// The settings button: opens the settings panel; hidden while a run or the shop is up.
class BtnSetting : public engine::ComponentOf<BtnSetting>, public IClientEventListener {
  public:
    void OnClickBtn();
    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override;

    void OnStart() override;
    void OnDestroy() override;
};
