/*
 * Runs the base click handling, then hands over to CUtils.
 */
#include "shell/button_rate.h"

#include "shell/c_utils.h"

void ButtonRate::OnButtonClick() {
    MyButton::OnButtonClick();
    CUtils::RateGame();
}
