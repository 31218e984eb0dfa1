#pragma once

#include "platform/component.h"
#include "platform/routine.h"

// The bootstrap of the start-up scene: installs the SDK's login and initialisation callbacks,
// asks for a login when the player is not logged in, loads the privacy texts, then opens the
// game scene at once. Two seconds after start-up it asks for the banner.
class FirstIn : public engine::ComponentOf<FirstIn> {
  public:
    static constexpr const char* kGameScene = "Main";
    static constexpr double kBannerDelay = 2.0;  // seconds of game time

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    engine::Routine wait();

  private:
    // The engine runs routines only on enabled components, and enabling follows creation at
    // once, before anything starts: the banner routine is started there.
    bool bannerWanted = false;
};
