#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scene_object.h"

// The collectable gem between two bricks: it sits on the tube wall, moves with the track, bursts
// when the ball takes it and removes itself when left behind.
class Ruby : public engine::ComponentOf<Ruby> {
  public:
    // One fragment of the burst; it carries a physics body.
    engine::Ref<engine::SceneObject> explodeTemplate;
    // Set by the ball when it takes the ruby, so that it counts once.
    bool collected = false;

    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;

    // The burst without the removal.
    void ExplodeRuby();
    void DestroyRuby();
};
