/*
 * Copies the Sound switch into the toggle at start, and back after each click.
 */
#include "shell/button_sound_toggle.h"

#include "shell/sound.h"

void ButtonSoundToggle::OnStart() {
    TButton::OnStart();
    SetIsOn(Sound::instance->IsEnabled());
}

void ButtonSoundToggle::OnButtonClick() {
    TButton::OnButtonClick();
    Sound::instance->SetEnabled(IsOn());
}
