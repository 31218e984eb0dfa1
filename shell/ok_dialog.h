#pragma once

#include <functional>

#include "platform/ref.h"
#include "platform/scene_object.h"
#include "shell/dialog.h"

// A message with one button.
class OkDialog : public engine::ComponentOf<OkDialog, Dialog> {
  public:
    std::function<void()> onOkClick;
    engine::Ref<engine::SceneObject> title;    // holds a text
    engine::Ref<engine::SceneObject> message;  // holds a text

    // Bound to the template's button: the click sound before and after the callback.
    virtual void OnOkClick();
};
