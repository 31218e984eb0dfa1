#pragma once

#include <cstdint>

#include "platform/event.h"

namespace engine {

// The loop. A backend calls RunFrame once per frame and draws afterwards. One frame: queued Java
// messages, posted pause/quit, input, as many fixed steps as the elapsed game time asks for (each
// followed by the physics pass and its trigger contacts), the frame hooks, routines, tweens,
// then deferred destruction and a pending scene load. What comes from outside (the clock, input,
// pauses, messages) passes the replay session on its way in (ReplaySession).
class Engine {
  public:
    static constexpr int kMaxFixedStepsPerFrame = 8;

    static void RunFrame();
    static std::uint64_t FrameCount();
    static int LiveObjectCount();
    // False when this frame ended by loading a scene: its objects have not started (their start
    // hooks build the track and hide controls), so a backend presents nothing until the next
    // frame has started them.
    static bool SceneReady();
    // How far game time is between the last fixed step and the next, 0..1 (for smooth drawing).
    static double FixedStepAlpha();
    // Raised after every fixed step and its physics pass.
    static Event<>& FixedStepDone();

    // Runs OnAppQuit everywhere and flushes the settings store: the end of every run.
    static void Quit();
    // Puts the whole process back as it was at start-up (ProcessState::ResetAll): between tests.
    static void Reset();
};

}  // namespace engine
