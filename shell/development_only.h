#pragma once

#include <cstdint>

#include "platform/component.h"

// A development aid put into a scene on demand: when it starts it seeds the ruby balance and the
// unlocked level, or wipes every stored setting, as its switches say.
class DevelopmentOnly : public engine::ComponentOf<DevelopmentOnly> {
  public:
    bool setBalance = false;
    std::int32_t ruby = 0;
    bool setUnlockLevel = false;
    std::int32_t unlockLevel = 0;
    bool clearAllPrefs = false;

    void OnStart() override;
};
