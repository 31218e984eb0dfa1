#pragma once

#include "platform/scene.h"

namespace scenes {

// The screen fader under `parent`: its own canvas over every other one, a black full-screen
// image and the fades ("fade_out" into "ScreenFader_Out", "fade_in" back to "Idle").
void BuildScreenFader(engine::Scene& scene, engine::SceneObject& parent);

}  // namespace scenes
