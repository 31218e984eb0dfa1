/*
 * Applies the switched-on changes to stored progress once, when the component starts.
 */
#include "shell/development_only.h"

#include "progress/c_player_prefs.h"
#include "progress/currency_controller.h"

void DevelopmentOnly::OnStart() {
    if (setBalance) CurrencyController::SetBalance(ruby);
    if (setUnlockLevel) CPlayerPrefs::SetInt("unlocked_level", unlockLevel);
    // Comes last, so it also removes an unlocked level written just above.
    if (clearAllPrefs) {
        CPlayerPrefs::DeleteAll();
        CPlayerPrefs::Save();
    }
}
