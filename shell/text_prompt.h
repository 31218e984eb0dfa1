#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The floating prompt: one text label under the canvas, reused for every short message. A
// message starts over the object it concerns, rises 200 units in 2 seconds while it fades in
// (0.5 s) and out (1.5 s), then parks, transparent, at the canvas centre. A new message stops
// the one on screen and starts afresh.
class TextPrompt : public engine::ComponentOf<TextPrompt> {
  public:
    static constexpr float kRise = 200.0f;
    static constexpr float kRiseSeconds = 2.0f;
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kFadeOutSeconds = 1.5f;
    // Out of sight until the first message.
    static constexpr engine::Vec2 kParked{0.0f, -10000.0f};

    // The prompt the game uses: the newest one created.
    static inline TextPrompt* Instance = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Shows `_tip` floating up from `_child`; a null `_child` means from where the prompt is.
    void ShowText(const engine::SceneObject* _child, const std::string& _tip);
    // A fresh prompt label "TextPrompt" under the object "Canvas": white, size 30, 200 x 40.
    static engine::Transform& CreateText();

    // The message while it is on screen (from ShowText until its rise ends), else "".
    std::string VisibleText() const;

  private:
    engine::Text& Label();

    engine::Ref<engine::Text> textComponent;
    bool showing_ = false;
};
