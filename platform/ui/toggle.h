#pragma once

#include "platform/event.h"
#include "platform/ref.h"
#include "platform/ui/control.h"

namespace engine {

class SceneObject;

// A control with an on and an off state; the check mark object is shown while it is on.
class Toggle : public ComponentOf<Toggle, Control> {
  public:
    bool isOn = false;
    Ref<SceneObject> checkmark;
    Event<bool> onValueChanged;

    void SetIsOn(bool on, bool notify = true);
    void Click() override { SetIsOn(!isOn); }
    void OnStart() override;
};

}  // namespace engine
