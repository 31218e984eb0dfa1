/*
 * Both button handlers play the default click sound, and stay silent when no Sound exists.
 */
#include "sdk/main_controller.h"

#include "shell/sound.h"

namespace {

void PlayClick() {
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
}

}  // namespace

void MainController::ShowLeaderboard() {
    PlayClick();
}

void MainController::OnShare() {
    PlayClick();
}
