#pragma once

#include <optional>

#include "platform/component.h"
#include "platform/java/static_method.h"
#include "platform/ref.h"

// Moves the desktop SDK's timers on with the engine's real-time clock, once a frame (also while
// the app is paused, when a rewarded video plays). So the desktop SDK answers at the same frame
// in every headless run, however fast its frames go.
class DesktopSdkClock : public engine::ComponentOf<DesktopSdkClock> {
  public:
    static constexpr const char* kObjectName = "DesktopSdkClock";

    // Makes sure the clock's object exists; it survives scene loads.
    static void Ensure();

    void OnCreate() override;
    void OnFrame() override;

  private:
    static engine::Ref<DesktopSdkClock> instance;
    // EngineClock.advance(int), found once: called every frame, it must cost no garbage.
    std::optional<engine::java::StaticMethod> advance;
    bool failed = false;
};
