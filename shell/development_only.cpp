/*
 * Applies its enabled switches once at start, independently of each other, with the wipe of stored
 * settings running last.
 */
#include "shell/development_only.h"

#include "progress/c_player_prefs.h"
#include "progress/currency_controller.h"
#include "progress/progress.h"

void DevelopmentOnly::OnStart() {
    if (setBalance) CurrencyController::SetBalance(ruby);
    if (setUnlockLevel) Progress::SetUnlockedLevel(unlockLevel);
    if (clearAllPrefs) {
        CPlayerPrefs::DeleteAll();
        CPlayerPrefs::Save();
    }
}
