/*
 * After the base click handling, loads scene 1, whatever gotoIndex holds.
 */
#include "shell/button_play.h"

#include "shell/c_utils.h"

namespace {
constexpr int kGameScene = 1;
}

void ButtonPlay::OnButtonClick() {
    MyButton::OnButtonClick();
    CUtils::LoadScene(kGameScene, useScreenFader);
}
