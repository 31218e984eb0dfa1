/*
 * Binds the click at start through a lambda that calls a virtual method, so a derived button's
 * override runs.
 */
#include "shell/my_button.h"

#include "shell/sound.h"

void MyButton::OnStart() {
    button = GetComponent<engine::Button>();
    if (!button) return;
    button->onClick.Add(
        *this, [this] { OnButtonClick(); }, TypeName() + ".OnButtonClick");
}

void MyButton::OnButtonClick() {
    Sound::instance->PlayButton(Sound::Button::Default);
}
