#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/log.h"

namespace engine {

// Every call into game code goes through here: an exception is written to the error log and the
// frame goes on. `where` names the call ("GameManager.OnFixedStep").
void LogFailure(std::string_view where, std::exception_ptr failure);

namespace detail {
inline thread_local int guardDepth = 0;
struct GuardDepth {
    GuardDepth() { ++guardDepth; }
    ~GuardDepth() { --guardDepth; }
    GuardDepth(const GuardDepth&) = delete;
    GuardDepth& operator=(const GuardDepth&) = delete;
};
void LogHookFailure(const std::type_info& type, std::string_view hook, std::exception_ptr failure);
}  // namespace detail

// True while game code called through a guard is running (on this thread). The engine then
// defers what would free objects under the caller's feet, such as loading a scene at once.
inline bool InsideGuard() {
    return detail::guardDepth > 0;
}

// A hook of a component ("Player" + "OnTriggerEnter"). The name is spelled out only when the call
// fails: hooks run on every step, and naming each call would cost more than most hooks do. The
// type is taken before the call, which may destroy the component.
template <typename C, typename F>
bool GuardedHook(const C& component, std::string_view hook, F&& call) {
    const std::type_info& type = typeid(component);
    try {
        detail::GuardDepth depth;
        call();
        return true;
    } catch (...) {
        detail::LogHookFailure(type, hook, std::current_exception());
        return false;
    }
}

template <typename F>
bool Guarded(std::string_view where, F&& call) {
    try {
        detail::GuardDepth depth;
        call();
        return true;
    } catch (...) {
        LogFailure(where, std::current_exception());
        return false;
    }
}

}  // namespace engine
