/*
 * Shows one short message at a time on a shared label. ShowText sets the text, places the label at
 * the point RectTransformTool gives for the object concerned, and starts two tweens, a rise on the
 * rectangle and a fade on the text. The end of the fade-in starts the fade-out; the end of the
 * rise moves the label to the centre and clears showing_, the flag VisibleText goes by.
 */
#include "shell/text_prompt.h"

#include <stdexcept>

#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shell/rect_transform_tool.h"

void TextPrompt::OnCreate() {
    Instance = this;
}

void TextPrompt::OnStart() {
    textComponent = GetComponent<engine::Text>();
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition = kParked;
}

void TextPrompt::OnDestroy() {
    // An older prompt destroyed after a newer one was created must not withdraw the newer one.
    if (Instance == this) Instance = nullptr;
}

engine::Text& TextPrompt::Label() {
    // A message can come before the scene's first frame has started the prompt.
    if (!textComponent) textComponent = GetComponent<engine::Text>();
    if (!textComponent) {
        throw std::logic_error("the prompt on \"" + Object().Path() + "\" has no text widget");
    }
    return *textComponent;
}

void TextPrompt::ShowText(const engine::SceneObject* _child, const std::string& _tip) {
    // Both widgets are fetched before anything changes, so a missing one throws while the earlier
    // message is still untouched.
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) throw std::logic_error("the prompt on \"" + Object().Path() + "\" has no rectangle");
    engine::Text& text = Label();
    // The rise and the fade run on different widgets, so each needs its own stop.
    engine::Tweens::Kill(*rect);
    engine::Tweens::Kill(text);
    const engine::SceneObject& from = _child ? *_child : Object();
    text.SetText(_tip);
    engine::Vec2 p = RectTransformTool::MousePointToCanvasPoint(from);
    engine::Log::Info("点击的位置：" + PointText(p));
    rect->anchoredPosition = p;
    showing_ = true;
    // The callbacks run up to two seconds later, when the prompt or its widgets may be gone, so
    // they hold Refs and test them.
    engine::Ref<TextPrompt> self(this);
    engine::Ref<engine::RectTransform> rectRef(rect);
    engine::Ref<engine::Text> textRef(text);
    engine::Tweens::AnchoredY(*rect, p.y + kRise, kRiseSeconds).OnComplete([self, rectRef] {
        if (rectRef) rectRef->anchoredPosition = {0, 0};
        if (self) self->showing_ = false;
    });
    engine::Tweens::TextAlpha(text, 1.0f, kFadeInSeconds).OnComplete([textRef] {
        if (textRef) engine::Tweens::TextAlpha(*textRef, 0.0f, kFadeOutSeconds);
    });
}

engine::Transform& TextPrompt::CreateText() {
    engine::SceneObject* canvas = engine::SceneObject::Find("Canvas");
    if (!canvas) throw std::runtime_error("no active UI canvas \"Canvas\" for a prompt");
    engine::SceneObject& label = engine::SceneObject::Create("TextPrompt", canvas);
    label.AddComponent<engine::RectTransform>().sizeDelta = {200.0f, 40.0f};
    auto& text = label.AddComponent<engine::Text>();
    text.color = engine::Color(1.0f);
    text.fontSize = 30;
    text.raycastTarget = false;
    return label.GetTransform();
}

std::string TextPrompt::VisibleText() const {
    if (!showing_ || !Object().ActiveInHierarchy() || !textComponent) return "";
    return textComponent->GetText();
}
