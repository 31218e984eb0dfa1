#pragma once

#include <jni.h>

#include <stdexcept>
#include <string>

namespace engine::java {

// A failure on the Java side, or in reaching it. The text is the throwable's own toString()
// ("java.lang.NoSuchMethodError: getVideoFlag"), so a log line says what Java said.
class JavaException : public std::runtime_error {
  public:
    explicit JavaException(const std::string& text) : std::runtime_error(text) {}
};

// Turns a pending Java exception into a JavaException carrying the throwable's toString(), and
// clears it on the Java side so the thread can go on calling into Java.
void ThrowIfPending(JNIEnv* env);

}  // namespace engine::java
