#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/log.h"

namespace engine {

// Every call into game code goes through here: an exception is written to the error log and the
// frame goes on. `where` names the call ("GameManager.OnFixedStep").
void LogFailure(std::string_view where, std::exception_ptr failure);

// A hook of a component ("Player" + "OnTriggerEnter"). The name is spelled out only when the call
// fails: hooks run on every step, and naming each call would cost more than most hooks do.
template <typename C, typename F>
bool GuardedHook(const C& component, std::string_view hook, F&& call) {
    try {
        call();
        return true;
    } catch (...) {
        LogFailure(component.TypeName() + "." + std::string(hook), std::current_exception());
        return false;
    }
}

template <typename F>
bool Guarded(std::string_view where, F&& call) {
    try {
        call();
        return true;
    } catch (...) {
        LogFailure(where, std::current_exception());
        return false;
    }
}

}  // namespace engine
