#pragma once

#include <cstdint>
#include <vector>

#include "platform/active_instance.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/ref.h"
#include "platform/ui/image.h"
#include "shell/dialog.h"
#include "shell/dialog_type.h"

// Shows dialogs made from its templates and keeps the stack of open ones, so that a dialog shown
// on top of another hands control back to it when it closes. Copies are spawned as children of
// the controller's own object.
class DialogController : public engine::ComponentOf<DialogController> {
  public:
    static inline engine::ActiveInstance<DialogController> instance;
    engine::Ref<Dialog> current;  // the dialog being shown
    // Indexed by DialogType; empty where the game never asks for that type.
    std::vector<engine::Ref<Dialog>> baseDialogs;
    engine::Event<> onDialogsOpened;           // every time a dialog is shown
    engine::Event<> onDialogsClosed;           // when the last stacked dialog has closed
    std::vector<engine::Ref<Dialog>> dialogs;  // the stack, top last

    void OnCreate() override;

    // A new copy of the type's template, inactive until shown. Throws for a type without one.
    Dialog& GetDialog(DialogType type);
    void ShowDialog(Dialog& dialog, DialogShow option);
    void ShowDialog(DialogType type, DialogShow option);
    void ShowDialog(int type);
    void ShowYesNoDialog(const std::string& title, const std::string& content,
                         std::function<void()> onYesListener, std::function<void()> onNoListenter,
                         DialogShow option);
    void ShowOkDialog(const std::string& title, const std::string& content,
                      std::function<void()> onOkListener, DialogShow option);
    void CloseCurrentDialog();
    void CloseDialog(DialogType type);
    bool IsDialogShowing() const;
    bool IsDialogShowing(DialogType type) const;

    // True once in a frame in which the back key went down: one press acts on one thing (the top
    // dialog, or the home screen's quit offer), not on the dialog it uncovers as well.
    bool TakeBackKey();

  private:
    void Open(Dialog& dialog);
    void OnOneDialogClosed(Dialog& dialog);

    std::uint64_t backKeyFrame_ = 0;
    bool backKeyTaken_ = false;
};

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
