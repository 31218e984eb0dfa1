#pragma once

#include "platform/event.h"
#include "platform/math.h"
#include "platform/ui/control.h"

namespace engine {

// A clickable control. It clicks when a press that started on it is released over it.
class Button : public ComponentOf<Button, Control> {
  public:
    Event<> onClick;
    Color pressedTint{0.8f, 0.8f, 0.8f, 1.0f};

    // Clicks it as the player would (ignored when it is not interactable).
    void Click() override;
};

}  // namespace engine
