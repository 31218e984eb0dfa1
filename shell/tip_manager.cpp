/*
 * Finds the scene's tip manager and its prompt by object name, keeps both in static Refs, and
 * passes tips on to TextPrompt.
 */
#include "shell/tip_manager.h"

#include <stdexcept>

#include "platform/scene_object.h"
#include "shell/text_prompt.h"

namespace {

template <typename T>
T* FoundOn(const char* name) {
    engine::SceneObject* object = engine::SceneObject::Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

TipManager* TipManager::Instance() {
    if (!_instance) {
        _instance = FoundOn<TipManager>("TipManager");
        _textProment = FoundOn<TextPrompt>("Text_tip");
    }
    return _instance.Get();
}

void TipManager::ShowTip(const engine::SceneObject* child, const std::string& content) {
    // Instance() looks the prompt up only when the manager itself is missing, so a prompt lost on
    // its own is found again here.
    if (!_textProment) _textProment = FoundOn<TextPrompt>("Text_tip");
    if (!_textProment) throw std::runtime_error("no prompt \"Text_tip\" to show a tip with");
    _textProment->ShowText(child, content);
}
