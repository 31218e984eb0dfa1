/*
 * Decides by state first, then by a hit test at the play button's centre that must return that
 * same button, so a control covering it makes the answer false.
 */
#include "autoplay/home_screen.h"

#include "autoplay/scene_controls.h"
#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui.h"
#include "run/game_manager.h"

namespace autoplay {
namespace {

// The centre of a control in screen pixels, where a player would press it.
engine::Vec2 ScreenCentre(const engine::Control& control) {
    const auto* rect = control.GetComponent<engine::RectTransform>();
    const engine::SceneObject* canvas = engine::SceneObject::Find("Canvas");
    const auto* scaler = canvas ? canvas->GetComponent<engine::Canvas>() : nullptr;
    // With no rectangle or canvas to measure, the answer is a point off the screen.
    if (!rect || !scaler) return engine::Vec2(-1.0f);
    // Canvas units become pixels: x 400, width 200 and scale 0.5 give 250.
    engine::Rect r = rect->CanvasRect();
    return engine::Vec2(r.x + r.width / 2, r.y + r.height / 2) * scaler->ScaleFactor();
}

}  // namespace

bool HomeScreenShown() {
    const GameManager* game = GameManager::instance.Get();
    if (!game || game->State() != GameManager::GameState::READY) return false;
    if (!game->homePanel || !game->homePanel->ActiveInHierarchy()) return false;
    engine::Button* play = FindButton(kPlayButton);
    return play && engine::Ui::ControlAt(ScreenCentre(*play)) == play;
}

}  // namespace autoplay
