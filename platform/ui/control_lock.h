#pragma once

#include "platform/component.h"

namespace engine {

// Keeps the controls on its object from taking presses (or clicks) while Locked() holds: a rule
// from outside the control, such as a request still in flight, that leaves the control's own
// `interactable` to whoever owns it.
class ControlLock : public Component {
  public:
    virtual bool Locked() const = 0;
};

}  // namespace engine
