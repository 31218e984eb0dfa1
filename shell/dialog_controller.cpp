/*
 * Spawns dialogs from templates, fills in their texts and callbacks, and tracks the open ones on a
 * stack. ShowDialog settles what happens to the dialog already showing, then Open subscribes to
 * the new one's close event, pushes it and shows it. When the current dialog closes,
 * OnOneDialogClosed pops the stack and either shows the one beneath again or reports that none is
 * left. The overlay follows those opened and closed events to switch its image.
 */
#include "shell/dialog_controller.h"

#include <stdexcept>
#include <string>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "shell/c_utils.h"
#include "shell/message_dialogs.h"

namespace {
template <typename T>
T& As(Dialog& dialog, DialogType type) {
    auto* typed = dynamic_cast<T*>(&dialog);
    // The copy has already been spawned under the controller, so it is destroyed before the throw
    // rather than left there inactive.
    if (!typed) {
        engine::SceneObject::Destroy(&dialog.Object());
        throw std::runtime_error("DialogController: the template of dialog type " +
                                 std::to_string(static_cast<int>(type)) + " is a " +
                                 dialog.TypeName());
    }
    return *typed;
}

void SetText(const engine::Ref<engine::SceneObject>& target, const std::string& text) {
    if (target) CExtension::SetText(*target, text);
}
}  // namespace

void DialogController::OnCreate() {
    instance = this;
}

Dialog& DialogController::GetDialog(DialogType type) {
    // A negative type becomes a huge index, so it ends in the same exception as a type past the
    // end or an empty slot.
    const auto index = static_cast<std::size_t>(type);
    Dialog* base = index < baseDialogs.size() ? baseDialogs[index].Get() : nullptr;
    if (!base) {
        throw std::runtime_error("DialogController: no template for dialog type " +
                                 std::to_string(static_cast<int>(type)));
    }
    // Set on the template so that the copy made next carries it; IsDialogShowing compares it
    // later.
    base->dialogType = type;
    return engine::SceneObject::Instantiate(*base, &Object());
}

void DialogController::ShowDialog(Dialog& dialog, DialogShow option) {
    if (current) {
        switch (option) {
            case DialogShow::DONT_SHOW_IF_OTHERS_SHOWING:
                // The caller's reference must not be used after this, since the dialog it passed
                // in is being destroyed.
                engine::SceneObject::Destroy(&dialog.Object());
                return;
            case DialogShow::REPLACE_CURRENT:
                // Close raises its event before returning, so the old dialog is popped, and one
                // beneath it shown again, before the new one is pushed.
                current->Close();
                break;
            case DialogShow::STACK:
                // Hiding raises no close event, so the dialog keeps its place on the stack for its
                // return.
                current->Hide();
                break;
            case DialogShow::SHOW_PREVIOUS:
            case DialogShow::OVER_CURRENT:
                break;
        }
    }
    if (option == DialogShow::SHOW_PREVIOUS) {
        // Already on the stack and wired: shown again, nothing pushed.
        current = dialog;
        dialog.Show();
        onDialogsOpened.Raise();
        return;
    }
    Open(dialog);
}

void DialogController::Open(Dialog& dialog) {
    current = dialog;
    // Done once per dialog: a re-show bypasses Open, which would otherwise add a second handler
    // and a second stack entry.
    dialog.onDialogClosed.Add(*this, [this](Dialog& closed) { OnOneDialogClosed(closed); });
    dialogs.push_back(dialog);
    dialog.Show();
    onDialogsOpened.Raise();
}

void DialogController::OnOneDialogClosed(Dialog& dialog) {
    // A dialog that closes while another is current leaves the stack alone; its entry is dropped
    // by a later cleanup, once its reference has gone empty.
    if (current != &dialog) return;
    current = nullptr;
    // Removes the closing dialog itself: with A and B stacked, B closing leaves A, which is then
    // shown again.
    if (!dialogs.empty()) dialogs.pop_back();
    // A stacked dialog destroyed behind the controller's back cannot come back.
    std::erase_if(dialogs, [](const engine::Ref<Dialog>& d) { return !d; });
    if (dialogs.empty()) {
        onDialogsClosed.Raise();
    } else {
        ShowDialog(*dialogs.back(), DialogShow::SHOW_PREVIOUS);
    }
}

void DialogController::ShowDialog(DialogType type, DialogShow option) {
    ShowDialog(GetDialog(type), option);
}

void DialogController::ShowDialog(int type) {
    ShowDialog(GetDialog(static_cast<DialogType>(type)), DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}

void DialogController::ShowYesNoDialog(const std::string& title, const std::string& content,
                                       std::function<void()> onYesListener,
                                       std::function<void()> onNoListenter, DialogShow option) {
    // Texts and callbacks are set while the copy is still inactive, because ShowDialog may show it
    // at once or destroy it.
    auto& dialog = As<YesNoDialog>(GetDialog(DialogType::YesNo), DialogType::YesNo);
    SetText(dialog.title, title);
    SetText(dialog.message, content);
    dialog.onYesClick = std::move(onYesListener);
    dialog.onNoClick = std::move(onNoListenter);
    ShowDialog(dialog, option);
}

void DialogController::ShowOkDialog(const std::string& title, const std::string& content,
                                    std::function<void()> onOkListener, DialogShow option) {
    auto& dialog = As<OkDialog>(GetDialog(DialogType::Ok), DialogType::Ok);
    SetText(dialog.title, title);
    SetText(dialog.message, content);
    dialog.onOkClick = std::move(onOkListener);
    ShowDialog(dialog, option);
}

void DialogController::CloseCurrentDialog() {
    if (current) current->Close();
}

void DialogController::CloseDialog(DialogType type) {
    // The check also proves that current is not empty, so it can be used directly.
    if (IsDialogShowing(type)) current->Close();
}

bool DialogController::IsDialogShowing() const {
    return static_cast<bool>(current);
}

bool DialogController::IsDialogShowing(DialogType type) const {
    return current && current->dialogType == type;
}

bool DialogController::TakeBackKey() {
    if (!engine::Input::KeyDown(engine::Key::Back)) return false;
    const std::uint64_t frame = engine::Engine::FrameCount();
    // The first caller in frame 120 gets true and a second one in that frame gets false. The flag
    // is needed because the stored frame starts at 0, which would otherwise pass for a press
    // already taken in frame 0.
    if (backKeyTaken_ && backKeyFrame_ == frame) return false;
    backKeyTaken_ = true;
    backKeyFrame_ = frame;
    return true;
}

void DialogOverlay::OnCreate() {
    overlay = GetComponent<engine::Image>();
}

void DialogOverlay::OnStart() {
    // Both handlers go with the overlay.
    DialogController& controller = *DialogController::instance;
    // The instance is used without a test, so the controller's OnCreate has to run before this.
    controller.onDialogsOpened.Add(
        *this, [this] { SetShown(true); }, "DialogOverlay.Show");
    controller.onDialogsClosed.Add(
        *this, [this] { SetShown(false); }, "DialogOverlay.Hide");
}

void DialogOverlay::OnEnable() {
    // Paired with the removal in OnDisable, so switching the overlay off and on does not pile up
    // handlers.
    sceneLoaded_ =
        engine::SceneManager::SceneLoaded().Add(*this, [this](engine::Scene&) { SetShown(false); });
}

void DialogOverlay::OnDisable() {
    engine::SceneManager::SceneLoaded().Remove(sceneLoaded_);
}

void DialogOverlay::SetShown(bool shown) {
    // Only the image is switched, not the object, so hiding the overlay does not disable this
    // component and it still hears the next opening.
    if (overlay) overlay->enabled = shown;
}
