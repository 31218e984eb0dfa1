#pragma once

#include "platform/ref.h"
#include "platform/scene.h"

namespace scenes {

// The game-master template the scene controller spawns when no game master lives yet: the first
// copy survives every scene load and carries what all scenes share: the sound effects, the music,
// the job worker and the screen fader.
engine::Ref<engine::SceneObject> BuildGameMasterTemplate(engine::Scene& scene);

}  // namespace scenes
