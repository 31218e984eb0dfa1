#include "shell/message_dialogs.h"

#include "platform/application.h"
#include "shell/c_utils.h"
#include "shell/sound.h"

void OkDialog::OnOkClick() {
    // A tap during the closing animation would run the callback a second time.
    if (IsClosing()) return;
    Sound::instance->PlayButton(Sound::Button::Default);
    if (onOkClick) onOkClick();
    Sound::instance->PlayButton(Sound::Button::Default);
    Close();
}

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

void QuitGameDialog::OnStart() {
    Dialog::OnStart();
    onYesClick = [this] { Quit(); };
}

void QuitGameDialog::Quit() {
    // The engine's own way out: every component hears OnAppQuit and the store is flushed.
    engine::Application::Quit();
}

void RateDialog::OnYesClick() {
    if (IsClosing()) return;
    YesNoDialog::OnYesClick();
    CUtils::RateGame();
    CFirebase::LogEvent("rate_dialog", "rate");
}

void RateDialog::OnNoClick() {
    if (IsClosing()) return;
    YesNoDialog::OnNoClick();
    CFirebase::LogEvent("rate_dialog", "later");
}
