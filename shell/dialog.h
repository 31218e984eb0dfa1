#pragma once

#include <memory>
#include <string>

#include "platform/animation_clip.h"
#include "platform/animator.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "shell/dialog_type.h"

// The base of every dialog: a copy of a template that opens with its "show" animation, closes
// with its "hide" animation and is destroyed once that has played.
class Dialog : public engine::ComponentOf<Dialog> {
  public:
    // Taken from this object when the template leaves it empty.
    engine::Ref<engine::Animator> anim;
    // Its length is how long a closing dialog stays before it is destroyed.
    std::shared_ptr<const engine::AnimationClip> hidingAnimation;
    engine::Event<Dialog&> onDialogOpened;            // when it starts showing
    engine::Event<Dialog&> onDialogClosed;            // when it starts closing
    engine::Event<> onDialogCompleteClosed;           // once it has been destroyed
    DialogType dialogType = DialogType::PromoteQuit;  // set by DialogController::GetDialog
    // Would ask for an interstitial and a banner when shown; no dialog of this game shows adverts.
    bool enableAd = false;
    bool enableEscape = false;  // the back key closes it
    // The state of the animation's layer 0 when IsIdle last looked.
    std::string info;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    virtual void Show();
    virtual void Close();
    // Out of sight at once, alive and still on the controller's stack.
    void Hide();
    bool IsIdle();
    bool IsShowing() const { return isShowing; }
    // From the start of its closing on: its buttons no longer act.
    bool IsClosing() const { return closing_; }

    // Its own handler of onDialogCompleteClosed: takes itself off the event.
    virtual void OnDialogCompleteClosed();

  protected:
    // What the back key does to a dialog that lets it.
    virtual void OnBackKey() { Close(); }

  private:
    engine::Routine CloseAfter(float seconds);
    void DoClose();

    bool isShowing = false;
    bool closing_ = false;
    engine::Event<>::Handle completeClosedHandle_ = 0;
};
