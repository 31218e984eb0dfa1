#pragma once

// The message dialogs: a message with one button, a question with two, and the two questions
// the game asks (quit, rate). Each answer is taken once: a tap while the dialog closes is ignored.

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

// "Quit the game?": yes ends the app the way the platform lets an app end itself.
class QuitGameDialog : public engine::ComponentOf<QuitGameDialog, YesNoDialog> {
  public:
    void OnStart() override;

  private:
    void Quit();
};

// "Rate the game?": yes opens the store page and remembers that the player rated; either answer
// is reported to the analytics hook.
class RateDialog : public engine::ComponentOf<RateDialog, YesNoDialog> {
  public:
    void OnYesClick() override;
    void OnNoClick() override;
};
