/*
 * Turns a caught exception into one error log entry of the form "where: message". LogHookFailure
 * builds "where" from the type and hook names.
 */
#include "platform/guard.h"

#include <stdexcept>

#include "platform/type_name.h"

namespace engine {

void LogFailure(std::string_view where, std::exception_ptr failure) {
    std::string text;
    try {
        // An exception_ptr cannot be read directly; rethrowing it gives access to its message.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        text = "unknown exception";
    }
    Log::Error(std::string(where) + ": " + text);
}

namespace detail {
void LogHookFailure(const std::type_info& type, std::string_view hook, std::exception_ptr failure) {
    LogFailure(ReadableTypeName(type) + "." + std::string(hook), failure);
}
}  // namespace detail

}  // namespace engine
