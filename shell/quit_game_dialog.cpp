#include "shell/quit_game_dialog.h"

#include "platform/application.h"

void QuitGameDialog::OnStart() {
    Dialog::OnStart();
    onYesClick = [this] { Quit(); };
}

void QuitGameDialog::Quit() {
    // The engine's own way out: every component hears OnAppQuit and the store is flushed.
    engine::Application::Quit();
}
