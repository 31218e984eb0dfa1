#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/ref.h"
#include "platform/ui/image.h"

// Darkens the screen (and keeps presses from what lies under it) while any dialog is open.
class DialogOverlay : public engine::ComponentOf<DialogOverlay> {
  public:
    engine::Ref<engine::Image> overlay;  // the image on this object

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetShown(bool shown);

    engine::Event<engine::Scene&>::Handle sceneLoaded_ = 0;
};
