/*
 * Starts a host routine that waits, then calls the task it holds by value.
 */
#include "run/timer.h"

void Timer::Schedule(engine::Component& host, float delay, Task task) {
    behaviour = &host;
    host.StartRoutine(RunAfter(delay, std::move(task)));
}

engine::Routine Timer::RunAfter(float delay, Task task) {
    co_await engine::WaitSeconds{delay};
    task();
}
