#pragma once

#include <functional>
#include <utility>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

// Runs a task once after a delay of game time, on a routine of a host component: if the host is
// deactivated or destroyed first (a scene reload, say), the task never runs.
class Timer {
  public:
    using Task = std::function<void()>;

    // The component most recently passed to Schedule.
    static inline engine::Ref<engine::Component> behaviour;

    static void Schedule(engine::Component& host, float delay, Task task) {
        behaviour = &host;
        host.StartRoutine(RunAfter(delay, std::move(task)));
    }

  private:
    static engine::Routine RunAfter(float delay, Task task) {
        co_await engine::WaitSeconds{delay};
        task();
    }
};
