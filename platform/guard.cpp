#include "platform/guard.h"

#include <stdexcept>

namespace engine {

void LogFailure(std::string_view where, std::exception_ptr failure) {
    std::string text;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        text = "unknown exception";
    }
    Log::Error(std::string(where) + ": " + text);
}

}  // namespace engine
