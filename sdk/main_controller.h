#pragma once

#include "sdk/base_controller.h"

// The controller of a scene with leaderboard and share buttons, which only click.
class MainController : public engine::ComponentOf<MainController, BaseController> {
  public:
    void ShowLeaderboard();
    void OnShare();
};
