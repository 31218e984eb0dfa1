#include "shell/dialog.h"

#include "platform/application.h"
#include "platform/input.h"
#include "platform/scene_object.h"
#include "shell/c_utils.h"
#include "shell/dialog_controller.h"

namespace {
const char* const kIdle = "Idle";
const char* const kShowTrigger = "show";
const char* const kHideTrigger = "hide";

// Cuts everything up to the last colon, so "game::PauseDialog" becomes "PauseDialog".
std::string ClassName(const engine::Component& component) {
    std::string name = component.TypeName();
    const auto colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}
}  // namespace

void Dialog::OnCreate() {
    if (!anim) anim = GetComponent<engine::Animator>();
}

void Dialog::OnStart() {
    completeClosedHandle_ = onDialogCompleteClosed.Add(*this, [this] { OnDialogCompleteClosed(); });
    // Dialogs draw in the scene's canvas, which already follows the main camera.
    CFirebase::LogEvent("dialog_show", ClassName(*this));
}

void Dialog::OnFrame() {
    if (!enableEscape || !isShowing) return;
    DialogController* controller = DialogController::instance.Get();
    // The press belongs to the top dialog, once.
    if (controller && controller->current != this) return;
    // TakeBackKey hands a press out once per frame; a plain KeyDown would also close the dialog
    // that this one uncovers in the same frame. Without a controller the key is read directly.
    if (controller ? controller->TakeBackKey() : engine::Input::KeyDown(engine::Key::Back)) {
        OnBackKey();
    }
}

bool Dialog::IsIdle() {
    // Without an animator the name is empty, so the dialog never counts as idle.
    info = anim ? anim->CurrentStateName() : std::string();
    return info == kIdle;
}

void Dialog::Show() {
    Object().SetActive(true);
    if (anim && IsIdle()) {
        isShowing = true;
        closing_ = false;
        anim->SetTrigger(kShowTrigger);
        // A dialog opened while the app is paused (the window has lost focus) stands at once:
        // its animation runs on the game's time, which waits for the app to come back.
        if (engine::Application::IsPaused()) anim->Finish();
        onDialogOpened.Raise(*this);
    }
}

void Dialog::Close() {
    if (!isShowing) return;
    // Cleared first, so a second Close during the hide animation stops at the test above.
    isShowing = false;
    closing_ = true;
    // With a hiding clip of 0.4 seconds the object is destroyed 0.4 seconds after the trigger. If
    // the animator is busy or there is no clip, it is destroyed at once, and
    // onDialogCompleteClosed then comes before onDialogClosed.
    if (anim && IsIdle() && hidingAnimation) {
        anim->SetTrigger(kHideTrigger);
        StartRoutine(CloseAfter(hidingAnimation->Length()));
    } else {
        DoClose();
    }
    onDialogClosed.Raise(*this);
}

engine::Routine Dialog::CloseAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    DoClose();
}

void Dialog::DoClose() {
    engine::SceneObject::Destroy(&Object());
    onDialogCompleteClosed.Raise();
}

void Dialog::Hide() {
    Object().SetActive(false);
    // Close ignores a hidden dialog until Show marks it as showing again. No event is raised, so
    // the controller keeps it on the stack.
    isShowing = false;
}

void Dialog::OnDialogCompleteClosed() {
    onDialogCompleteClosed.Remove(completeClosedHandle_);
}
