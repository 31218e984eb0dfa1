#pragma once

#include "platform/scene.h"

namespace scenes {

// The app's first scene (build index 0): only the bootstrap object, which opens "Main" at once.
inline constexpr int kStartupSceneIndex = 0;
inline constexpr const char* kStartupSceneName = "Startup";

void BuildStartupScene(engine::Scene& scene);

}  // namespace scenes
