#pragma once

#include "platform/component.h"

// Development only: when it starts, shows Android's date picker on the host activity, preset to
// the day the class was first used. The chosen date is ignored.
class Test : public engine::ComponentOf<Test> {
  public:
    void OnStart() override;
};
