/*
 * Implements the click rules of the game's buttons. MyButton binds the click once at start and
 * calls the virtual OnButtonClick, so a derived class changes its behaviour by overriding that
 * method alone. The toggles add a state that is loaded from Music or Sound at start and written
 * back on a click. BtnSetting stands apart: it talks to the rest of the game through client
 * events.
 */
#include "shell/buttons.h"

#include "platform/scene_object.h"
#include "platform/ui/image.h"
#include "shell/c_utils.h"
#include "shell/client_event_manager.h"
#include "shell/dialog_controller.h"
#include "shell/music.h"
#include "shell/sound.h"

// An override must call this one, as the toggles do through TButton, or the click is never bound.
void MyButton::OnStart() {
    button = GetComponent<engine::Button>();
    if (!button) return;
    button->onClick.Add(
        *this, [this] { OnButtonClick(); }, TypeName() + ".OnButtonClick");
}

// Sound::instance is used without a check, so it has to exist before a button can be clicked.
void MyButton::OnButtonClick() {
    Sound::instance->PlayButton(Sound::Button::Default);
}

void TButton::SetIsOn(bool value) {
    isOn = value;
    UpdateButtons();
}

void TButton::UpdateButtons() {
    if (auto* image = GetComponent<engine::Image>()) image->sprite = isOn ? on : off;
}

void TButton::OnButtonClick() {
    MyButton::OnButtonClick();
    SetIsOn(!isOn);
}

namespace {
constexpr int kGameScene = 1;
}

void ButtonPlay::OnButtonClick() {
    MyButton::OnButtonClick();
    CUtils::LoadScene(kGameScene, useScreenFader);
}

void ButtonPause::OnButtonClick() {
    MyButton::OnButtonClick();
    DialogController& controller = *DialogController::instance;
    controller.ShowDialog(controller.GetDialog(DialogType::Pause), DialogShow::REPLACE_CURRENT);
}

void ButtonRate::OnButtonClick() {
    MyButton::OnButtonClick();
    CUtils::RateGame();
}

void ButtonOpenDialog::OnButtonClick() {
    MyButton::OnButtonClick();
    DialogController& controller = *DialogController::instance;
    controller.ShowDialog(controller.GetDialog(dialogType), dialogShow);
}

void ButtonMusicToggle::OnStart() {
    TButton::OnStart();
    // SetIsOn changes only the state and the picture, so showing the stored switch does not write
    // it back or touch the track.
    SetIsOn(Music::instance->IsEnabled());
}

void ButtonMusicToggle::OnButtonClick() {
    // The base call flips the state first, so IsOn() below is already the new one: with the music
    // on, a click makes isOn false and then calls SetEnabled(false, true).
    TButton::OnButtonClick();
    Music::instance->SetEnabled(IsOn(), true);
}

void ButtonSoundToggle::OnStart() {
    TButton::OnStart();
    SetIsOn(Sound::instance->IsEnabled());
}

void ButtonSoundToggle::OnButtonClick() {
    // As with the music switch, the flip has to come before IsOn() is read, or the old state would
    // be applied.
    TButton::OnButtonClick();
    Sound::instance->SetEnabled(IsOn());
}

namespace {
ClientEventManager& Bus() {
    return *GlobalObject<ClientEventManager>::Instance();
}
}  // namespace

void BtnSetting::OnStart() {
    Bus().RegisterClientEventListener(ClientEventType::HidenSetingBtn, this);
    Bus().RegisterClientEventListener(ClientEventType::ShowSettingBtn, this);
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.Add(
            *this, [this] { OnClickBtn(); }, "BtnSetting.OnClickBtn");
    }
}

// Both registrations pass a raw this, so each must be undone here or the event manager would keep
// a pointer to a destroyed button.
void BtnSetting::OnDestroy() {
    Bus().UnRegisterClientEventListener(ClientEventType::HidenSetingBtn, this);
    Bus().UnRegisterClientEventListener(ClientEventType::ShowSettingBtn, this);
}

void BtnSetting::OnClickBtn() {
    Bus().DispatchClientEvent(ClientEventType::OpenSettingPanel, {});
}

// Hiding deactivates the whole object but leaves the registrations in place, since they end only
// in OnDestroy. That is how a hidden button can still hear ShowSettingBtn and come back.
void BtnSetting::OnClientEventHandler(ClientEventType type, const std::vector<std::any>&) {
    if (type == ClientEventType::ShowSettingBtn) Object().SetActive(true);
    if (type == ClientEventType::HidenSetingBtn) Object().SetActive(false);
}
