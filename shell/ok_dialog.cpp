#include "shell/ok_dialog.h"

#include "shell/sound.h"

void OkDialog::OnOkClick() {
    // A tap during the closing animation would run the callback a second time.
    if (IsClosing()) return;
    Sound::instance->PlayButton(Sound::Button::Default);
    if (onOkClick) onOkClick();
    Sound::instance->PlayButton(Sound::Button::Default);
    Close();
}
