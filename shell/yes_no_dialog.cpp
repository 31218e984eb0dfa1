#include "shell/yes_no_dialog.h"

#include "shell/sound.h"

void YesNoDialog::OnYesClick() {
    Answer(onYesClick);
}

void YesNoDialog::OnNoClick() {
    Answer(onNoClick);
}

void YesNoDialog::Answer(const std::function<void()>& answer) {
    // A tap during the closing animation would answer a second time.
    if (IsClosing()) return;
    if (answer) answer();
    Sound::instance->PlayButton(Sound::Button::Default);
    Close();
}
