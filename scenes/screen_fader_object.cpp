#include "scenes/screen_fader_object.h"

#include <memory>

#include "platform/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "shell/screen_fader.h"

namespace scenes {
namespace {

// Above every screen and dialog of the game.
constexpr int kOverEverything = 1000;

void SetCover(engine::SceneObject& object, float opacity) {
    object.GetComponent<engine::Image>()->color.a = opacity;
}

std::shared_ptr<const engine::AnimatorController> Fades() {
    auto fades = std::make_shared<engine::AnimatorController>();
    fades->states = {
        {"Idle", 0, [](engine::SceneObject& o, float) { SetCover(o, 0); }, ""},
        {"ScreenFader_Out", ScreenFader::DURATION,
         [](engine::SceneObject& o, float t) { SetCover(o, t); }, ""},
        {"ScreenFader_In", ScreenFader::DURATION,
         [](engine::SceneObject& o, float t) { SetCover(o, 1 - t); }, "Idle"},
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
    cover.color = {0, 0, 0, 0};
    cover.enabled = false;  // shown from a fade-out until the fade-in after it
    fader.AddComponent<engine::Animator>().controller = Fades();
    fader.AddComponent<ScreenFader>();
}

}  // namespace scenes
