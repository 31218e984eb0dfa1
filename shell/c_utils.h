#pragma once

#include <string>
#include <vector>

#include "platform/transform.h"

// Small static helpers of the game, shared by several subsystems.
class CUtils {
  public:
    // One more entry into the scene, counted under "numof_enter_scene_" + its name; returns the
    // new count.
    static int IncreaseNumofEnterScene(const std::string& sceneName);

    // Switches to the scene of that build index at the end of this frame, so the caller's
    // remaining steps still run; with the fader, through its fade-out.
    static void LoadScene(int sceneIndex, bool useScreenFader);
    // Milliseconds since 1970-01-01 00:00 of the device's local wall clock, with a fraction.
    static double GetCurrentTimeInMills();
    // A new list of the transform's direct children, in child order.
    static std::vector<engine::Transform*> GetChildren(engine::Transform& transform);
};
