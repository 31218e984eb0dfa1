#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/log.h"

namespace engine {

// Every call into game code goes through here: an exception is written to the error log and the
// frame goes on. `where` names the call ("GameManager.OnFixedStep").
void LogFailure(std::string_view where, std::exception_ptr failure);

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
