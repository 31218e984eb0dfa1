/*
 * Each wait notes its kind, and for timed ones its end, in the promise before suspending; a
 * Routine destroys the coroutine frame it still owns.
 */
#include "platform/routine.h"

#include "platform/time.h"

namespace engine {

coro::suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
    waitKind = WaitKind::GameTime;
    // An absolute deadline: 2 seconds awaited at game time 10 gives 12.
    wakeAt = Time::GameTime() + wait.seconds;
    return {};
}

coro::suspend_always Routine::promise_type::await_transform(WaitRealSeconds wait) {
    waitKind = WaitKind::RealTime;
    wakeAt = Time::RealTime() + wait.seconds;
    return {};
}

coro::suspend_always Routine::promise_type::await_transform(NextFrame) {
    waitKind = WaitKind::NextFrame;
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        // Left set, both destructors would destroy the same frame.
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

}  // namespace engine
