#pragma once

#include <optional>
#include <string>

namespace engine {

// An environment variable set (or, given no value, cleared) for as long as this lives, then put
// back as it was. It writes the process's environment, which other threads may be reading: use
// it only while the process has one thread.
class ScopedEnvironmentVariable {
  public:
    ScopedEnvironmentVariable(std::string name, const std::optional<std::string>& value);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

  private:
    std::string name_;
    std::optional<std::string> saved_;
};

}  // namespace engine
