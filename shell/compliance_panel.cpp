/*
 * Runs a panel that goes on listening while it is hidden. Creation registers it on the event bus
 * and deactivates its object; its event activates the object, and OnEnable then calls show, which
 * lays out any text and binds the close button. Closing only deactivates the object, so the same
 * panel can open again.
 */
#include "shell/compliance_panel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/paragraph_text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shell/client_event_manager.h"

namespace {

constexpr float kContentWidth = 524;

// A missing object, like a missing component in Part, throws logic_error instead of returning
// null.
engine::SceneObject& Named(const char* name) {
    engine::SceneObject* object = engine::SceneObject::Find(name);
    if (!object) throw std::logic_error(std::string("no active object \"") + name + "\"");
    return *object;
}

template <typename T>
T& Part(engine::SceneObject& object) {
    T* part = object.GetComponent<T>();
    if (!part) throw std::logic_error(object.Path() + " lacks a part the panel needs");
    return *part;
}

}  // namespace

void CompliancePanel::OnCreate() {
    GlobalObject<ClientEventManager>::Instance()->RegisterClientEventListener(openingEvent_, this);
    // Only the active state hides the panel, so a group left transparent in the scene must be made
    // opaque or the opened panel would stay invisible.
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = 1;
    Object().SetActive(false);
}

void CompliancePanel::OnDestroy() {
    // The bus keeps plain pointers, so a panel left registered would be called after its
    // destruction.
    GlobalObject<ClientEventManager>::Instance()->UnRegisterClientEventListener(openingEvent_,
                                                                                this);
}

void CompliancePanel::OnClientEventHandler(ClientEventType type, const std::vector<std::any>&) {
    if (type == openingEvent_) Object().SetActive(true);
}

void CompliancePanel::OnEnable() {
    show();
}

void CompliancePanel::show() {
    engine::Log::Info("show");
    // A panel built without Content has a null objectName and skips this. Where the name is set,
    // text and height must be set too, since ShowContent dereferences both.
    if (content_.objectName) ShowContent();
    BindClose();
}

// The text goes into its box, which is as tall as the fixed height says, or as the text itself
// where that is taller: a policy is never cut off where nobody can scroll to it.
void CompliancePanel::ShowContent() const {
    engine::SceneObject& content = Named(content_.objectName);
    Part<engine::Text>(content).SetText(*content_.text);
    float height = static_cast<float>(*content_.height);
    if (auto* paragraphs = content.GetComponent<engine::ParagraphText>()) {
        // With a fixed height of 3000, text measuring 3400 gives 3400, while text measuring 2500
        // keeps 3000.
        height = std::max(height, paragraphs->Height(kContentWidth));
    }
    Part<engine::RectTransform>(content).sizeDelta = {kContentWidth, height};
    engine::SceneObject* box = content.Parent();
    if (!box) throw std::logic_error(content.Path() + " has no scrolling box around it");
    // The parent takes the same height as the content, so the two must change together.
    Part<engine::RectTransform>(*box).sizeDelta = {0, height};
    if (auto* paragraphs = content.GetComponent<engine::ParagraphText>()) paragraphs->Refresh();
}

// Bound once per button: every tap after any number of openings hides the panel once.
void CompliancePanel::BindClose() {
    auto& close = Part<engine::Button>(Named(closeButtonName_));
    if (boundClose_.Get() == &close) return;
    // Another button now goes by that name. The old one gives up its handler first, because
    // closeHandle_ has room for one handle and is overwritten next.
    if (engine::Button* old = boundClose_.Get()) old->onClick.Remove(closeHandle_);
    closeHandle_ = close.onClick.Add(
        *this, [this] { OnClickClose(); }, TypeName() + ".OnClickClose");
    boundClose_ = close;
}

void CompliancePanel::OnClickClose() {
    Object().SetActive(false);
}
