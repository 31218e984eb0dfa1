#pragma once

#include <jni.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/java/java_object.h"

namespace engine::java {

// A public static method found once by its JNI signature ("(I)V"), for calls on a per-frame
// path: no reflection, no boxing, nothing left on the Java heap by the call itself. Throws
// JavaException when the class or the method is missing, or with what the method throws.
class StaticMethod {
  public:
    StaticMethod(std::string_view className, const char* name, const char* signature);

    void CallVoid(std::initializer_list<jvalue> args) const;

  private:
    JavaObject class_;
    jmethodID id_ = nullptr;
};

}  // namespace engine::java
