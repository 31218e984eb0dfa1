/*
 * Builds the black cover that fades the screen out and in. The fades are animator states made in
 * code: a state's sample function turns clip time into the alpha of the Image on the animated
 * object. Fading out ends opaque with no next state, and fading in starts opaque, so the two join
 * without a jump.
 */
#include "scenes/screen_fader_object.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "shell/screen_fader.h"

namespace scenes {
namespace {

// Above every screen and dialog of the game.
constexpr int kOverEverything = 1000;

// A state that covers the screen with an opacity that follows its clip's time (0..1).
engine::AnimatorController::State Cover(std::string name, float length, float (*opacity)(float),
                                        std::string next) {
    engine::AnimatorController::State state;
    state.name = std::move(name);
    state.length = length;
    // The Image is used without a check, so the object that plays this controller must carry one.
    state.sample = [opacity](engine::SceneObject& o, float t) {
        o.GetComponent<engine::Image>()->color.a = opacity(t);
    };
    state.next = std::move(next);
    return state;
}

std::shared_ptr<const engine::AnimatorController> Fades() {
    auto fades = std::make_shared<engine::AnimatorController>();
    // Both fades take their length from the fader's own constant, so clip and component stay in
    // step.
    const float duration = ScreenFader::DURATION;
    fades->states = {
        Cover(
            "Idle", 0, [](float) { return 0.0f; }, ""),
        Cover(
            "ScreenFader_Out", duration, [](float t) { return t; }, ""),
        Cover(
            "ScreenFader_In", duration, [](float t) { return 1 - t; }, "Idle"),
    };
    fades->transitions = {{"", "fade_out", "ScreenFader_Out"}, {"", "fade_in", "ScreenFader_In"}};
    return fades;
}

}  // namespace

void BuildScreenFader(engine::Scene& scene, engine::SceneObject& parent) {
    engine::SceneObject& fader = scene.CreateObject("ScreenFader", &parent);
    fader.AddComponent<engine::RectTransform>();
    fader.AddComponent<engine::Canvas>().sortingOrder = kOverEverything;
    auto& cover = fader.AddComponent<engine::Image>();
    // Transparent as well as disabled, which matches the opacity of "Idle".
    cover.color = {0, 0, 0, 0};
    cover.enabled = false;  // shown from a fade-out until the fade-in after it
    fader.AddComponent<engine::Animator>().controller = Fades();
    fader.AddComponent<ScreenFader>();
}

}  // namespace scenes
