#pragma once

#include "platform/ref.h"
#include "platform/scene.h"

namespace scenes {

// The game-master template the scene controller spawns when no game master lives yet: the first
// copy survives every scene load and carries what all scenes share: the sound effects, the music,
// the job worker and the screen fader.
engine::Ref<engine::SceneObject> BuildGameMasterTemplate(engine::Scene& scene);

// The screen fader under `parent`: its own canvas over every other one, a black full-screen
// image and the fades ("fade_out" into "ScreenFader_Out", "fade_in" back to "Idle").
void BuildScreenFader(engine::Scene& scene, engine::SceneObject& parent);

}  // namespace scenes
