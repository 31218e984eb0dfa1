#pragma once

#include <functional>

#include "platform/ref.h"
#include "platform/scene_object.h"
#include "shell/dialog.h"

// A question with two answers; either answer plays the click sound and closes the dialog.
class YesNoDialog : public engine::ComponentOf<YesNoDialog, Dialog> {
  public:
    std::function<void()> onYesClick;
    std::function<void()> onNoClick;
    engine::Ref<engine::SceneObject> title;    // holds a text
    engine::Ref<engine::SceneObject> message;  // holds a text

    // Bound to the template's buttons.
    virtual void OnYesClick();
    virtual void OnNoClick();

  private:
    void Answer(const std::function<void()>& answer);
};
