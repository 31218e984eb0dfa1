#pragma once

#include "platform/component.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// What a press can go to: buttons, toggles and scroll lists.
class Control : public Component {
  public:
    bool interactable = true;

    // The control takes presses: interactable itself and in every canvas group above it, and
    // not held by a ControlLock on its object.
    bool AcceptsPointer() const;
    bool IsPressed() const { return pressed_; }
    virtual void Click() {}

    // Called by the UI's pointer routing.
    virtual void PointerDown(Vec2 /*canvasPoint*/) { pressed_ = true; }
    virtual void PointerDrag(Vec2 /*canvasDelta*/) {}
    virtual void PointerUp(bool inside) {
        pressed_ = false;
        if (inside) Click();
    }
    void CancelPress() { pressed_ = false; }

  private:
    bool pressed_ = false;
};

}  // namespace engine
