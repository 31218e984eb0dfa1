#pragma once

#include <stdexcept>
#include <string>

namespace engine::java {

// A failure on the Java side, or in reaching it. The text is the throwable's own toString()
// ("java.lang.NoSuchMethodError: getVideoFlag"), so a log line says what Java said.
class JavaException : public std::runtime_error {
  public:
    explicit JavaException(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace engine::java
