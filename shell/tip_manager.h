#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace engine {
class SceneObject;
}
class TextPrompt;

// A second way to the floating prompt: the manager on the object "TipManager" forwards to the
// prompt on the object "Text_tip". Both are found on first use and again once they are gone.
class TipManager : public engine::ComponentOf<TipManager> {
  public:
    // The scene's manager; null when the scene has none.
    static TipManager* Instance();
    void ShowTip(const engine::SceneObject* child, const std::string& content);

  private:
    static inline engine::Ref<TextPrompt> _textProment;
    static inline engine::Ref<TipManager> _instance;
};
