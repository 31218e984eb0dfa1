/*
 * Copies the Music switch into the toggle at start, and back after each click.
 */
#include "shell/button_music_toggle.h"

#include "shell/music.h"

void ButtonMusicToggle::OnStart() {
    TButton::OnStart();
    SetIsOn(Music::instance->IsEnabled());
}

void ButtonMusicToggle::OnButtonClick() {
    TButton::OnButtonClick();
    Music::instance->SetEnabled(IsOn(), true);
}
