#pragma once

#include <functional>

#include "platform/active_instance.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/routine.h"
#include "platform/scene.h"

// A full-screen image that fades the picture out before a scene switch and back in after the
// next scene has loaded. It lives on an object that survives scene loads, with an animator whose
// triggers "fade_out" and "fade_in" play the fades; "ScreenFader_Out" is the faded-out state.
class ScreenFader : public engine::ComponentOf<ScreenFader> {
  public:
    static inline engine::ActiveInstance<ScreenFader> instance;
    static constexpr float DURATION = 0.37f;

    // Covers the screen; `onComplete` (when set) runs once it is covered, DURATION later.
    void FadeOut(std::function<void()> onComplete);
    // Uncovers the screen; after DURATION the image goes and `onComplete` (when set) runs.
    void FadeIn(std::function<void()> onComplete);
    // Fades out, then switches to the scene of that build index.
    void GotoScene(int sceneIndex);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnSceneLoaded();
    void SetImageShown(bool shown);
    static engine::Routine After(float seconds, std::function<void()> then);

    engine::Event<engine::Scene&>::Handle sceneLoaded_ = 0;
};
