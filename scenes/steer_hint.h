#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

namespace scenes {

// The steering hint of a player's first run: it sways on the HUD until the player first steers
// (a steering key, a stick, or a drag across the screen during a live run), which is remembered
// in the progress so that it never shows again. It only watches the input; steering is the
// ball's own.
class SteerHint : public engine::ComponentOf<SteerHint> {
  public:
    // What shows and sways: the hint's pill.
    engine::Ref<engine::SceneObject> face;
    // How far the pill sways each way, in canvas units, and how fast.
    float sway = 26.0f;
    float swaysPerSecond = 0.8f;
    // How far a drag must go, as a share of the screen's width, to count as steering.
    float dragShare = 0.02f;

    void OnStart() override;
    void OnFrame() override;

  private:
    bool Steered();

    float age_ = 0.0f;
    float restX_ = 0.0f;
    bool dragging_ = false;
    engine::Vec2 dragFrom_{0.0f};
};

}  // namespace scenes
