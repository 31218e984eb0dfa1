/*
 * Copies the stored switches into the toggles at start and writes them back when the player leaves
 * by yes or no. Flipping a toggle in between only plays the click; no setting changes until then.
 */
#include "shell/pause_dialog.h"

#include "shell/c_utils.h"
#include "shell/music.h"
#include "shell/sound.h"

namespace {
constexpr int kGameScene = 1;
}

void PauseDialog::OnStart() {
    Dialog::OnStart();
    onYesClick = [this] { MenuClick(); };
    onNoClick = [this] { ContinueClick(); };
    // The toggles get their values before the handlers are bound, so filling them in cannot play
    // the click.
    music->SetIsOn(Music::instance->IsEnabled(), false);
    sound->SetIsOn(Sound::instance->IsEnabled(), false);
    for (engine::Toggle* toggle : {music.Get(), sound.Get()}) {
        toggle->onValueChanged.Add(
            *this, [this](bool) { OnToggleChanged(); }, "PauseDialog.OnToggleChanged");
    }
}

void PauseDialog::MenuClick() {
    GotoMenu();
}

void PauseDialog::GotoMenu() {
    SaveSetting();
    CUtils::LoadScene(kGameScene, false);
}

void PauseDialog::ContinueClick() {
    SaveSetting();
    if (resumeRun) resumeRun();
}

void PauseDialog::SaveSetting() {
    Music::instance->SetEnabled(music->isOn, true);
    Sound::instance->SetEnabled(sound->isOn);
}

void PauseDialog::OnToggleChanged() {
    Sound::instance->PlayButton(Sound::Button::Default);
}
