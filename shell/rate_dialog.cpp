/*
 * Each answer runs the base handler before its own extras, and the closing check keeps a repeated
 * tap from logging twice.
 */
#include "shell/rate_dialog.h"

#include "shell/c_firebase.h"
#include "shell/c_utils.h"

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
