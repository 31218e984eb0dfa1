#pragma once

#include "platform/ui/control_lock.h"
#include "sdk/u8sdk_interface.h"

// Put on every control that asks for a rewarded video (the revive button, the shop's
// watch-an-advert button): it takes no press while a video is in flight, from the request until
// its result or failure.
class RewardVideoLock : public engine::ComponentOf<RewardVideoLock, engine::ControlLock> {
  public:
    bool Locked() const override { return U8SDKInterface::Instance()->IsRewardVideoInFlight(); }
};
