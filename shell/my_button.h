#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui/button.h"

// The base of the game's buttons: a click plays the click sound. Derived buttons replace
// OnButtonClick and usually call this one first.
class MyButton : public engine::ComponentOf<MyButton> {
  public:
    void OnStart() override;
    virtual void OnButtonClick();

  protected:
    // The button widget on this object; empty when it has none (then nothing is bound).
    engine::Ref<engine::Button> button;
};
