#pragma once

// The game's scenes, what each one holds, and their registration by build index.

#include "platform/scene.h"

namespace scenes {

// The app's first scene (build index 0): only the bootstrap object, which opens "Main" at once.
inline constexpr int kStartupSceneIndex = 0;
inline constexpr const char* kStartupSceneName = "Startup";

void BuildStartupScene(engine::Scene& scene);

// The game scene "Main": the tube, the ball, the run controller with its templates, every screen
// from home to the continue offer, and the game master the scene controller keeps alive.
void BuildMainScene(engine::Scene& scene);

}  // namespace scenes

// Registers the game's scenes by build index: the start-up scene and the game scene "Main" (1).
void RegisterGameScenes();
