/*
 * Carries a scene switch through three steps: GotoScene fades out, the completion callback loads
 * the scene, and the scene-loaded event fades back in. The completion callbacks are timed by a
 * wait of DURATION and not by the animator, so the constant has to match the length of the fades.
 */
#include "shell/screen_fader.h"

#include <stdexcept>
#include <utility>

#include "platform/animator.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"
#include "shell/c_utils.h"

namespace {

constexpr const char* kFadedOut = "ScreenFader_Out";

// The fades come with the scene data; a fader without them is a fault worth a clear message.
engine::Animator& Animation(const ScreenFader& fader) {
    auto* animator = fader.GetComponent<engine::Animator>();
    if (!animator) throw std::logic_error("ScreenFader has no animator");
    return *animator;
}

}  // namespace

void ScreenFader::OnCreate() {
    instance = this;
}

void ScreenFader::OnEnable() {
    sceneLoaded_ = engine::SceneManager::SceneLoaded().Add(
        *this, [this](engine::Scene&) { OnSceneLoaded(); }, "ScreenFader.OnSceneLoaded");
}

void ScreenFader::OnDisable() {
    engine::SceneManager::SceneLoaded().Remove(sceneLoaded_);
}

void ScreenFader::FadeOut(std::function<void()> onComplete) {
    Animation(*this).SetTrigger("fade_out");
    SetImageShown(true);
    StartRoutine(After(DURATION, std::move(onComplete)));
}

void ScreenFader::FadeIn(std::function<void()> onComplete) {
    Animation(*this).SetTrigger("fade_in");
    // The image is hidden before the callback runs, so the callback finds the screen already
    // uncovered.
    StartRoutine(After(DURATION, [this, onComplete = std::move(onComplete)] {
        SetImageShown(false);
        if (onComplete) onComplete();
    }));
}

void ScreenFader::GotoScene(int sceneIndex) {
    FadeOut([sceneIndex] { CUtils::LoadScene(sceneIndex, false); });
}

void ScreenFader::OnSceneLoaded() {
    // A scene that was loaded without a fade-out finds the animator in another state, and no
    // fade-in is played.
    if (Animation(*this).IsInState(kFadedOut)) FadeIn(nullptr);
}

void ScreenFader::SetImageShown(bool shown) {
    if (auto* image = GetComponent<engine::Image>()) image->enabled = shown;
}

// The callback is taken by value because the coroutine outlives the call: its frame keeps its own
// copy through the wait, where a reference to the caller's would dangle.
engine::Routine ScreenFader::After(float seconds, std::function<void()> then) {
    co_await engine::WaitSeconds{seconds};
    if (then) then();
}
