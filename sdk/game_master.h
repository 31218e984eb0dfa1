#pragma once

#include "platform/active_instance.h"
#include "platform/component.h"
#include "platform/ref.h"

// The persistent game-master object: the first copy lives for the process, the copies that
// later scene entries bring along remove themselves.
class GameMaster : public engine::ComponentOf<GameMaster> {
  public:
    static inline engine::ActiveInstance<GameMaster> instance;

    void OnCreate() override;
};
