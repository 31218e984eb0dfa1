/*
 * Sets or clears an environment variable on construction and restores its earlier state on
 * destruction, so nested uses of one name must end in reverse order.
 */
#include "platform/scoped_environment.h"

#include <cstdlib>
#include <utility>

namespace engine {
namespace {

// An empty string still sets the variable; only a missing value removes it.
void Put(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}

}  // namespace

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::string name,
                                                     const std::optional<std::string>& value)
    : name_(std::move(name)) {
    // Copied into a string before the write below, which may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv(name_.c_str())) saved_ = old;
    Put(name_, value);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
    Put(name_, saved_);
}

}  // namespace engine
