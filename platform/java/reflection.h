#pragma once

#include <jni.h>

#include <string_view>

#include "platform/java/java_object.h"

namespace engine::java::reflection {

// What the caller needs back from a call by name. A method whose result does not fit is passed
// over, as JNI passes over a method whose signature differs.
enum class Wanted { Anything, Boolean, Object };

// Finds the public method `name` of `type` whose parameters fit `args` and calls it: on
// `instance`, or, when `instance` is null, only among the static methods. Throws JavaException
// ("java.lang.NoSuchMethodError: name") when none fits, or with the text of what Java threw.
// An object result is a local reference in the caller's frame.
jvalue Invoke(JNIEnv* env, jclass type, jobject instance, std::string_view name,
              const JavaArgs& args, Wanted wanted);

// A new instance (a local reference) through the public constructor that fits `args`.
jobject Construct(JNIEnv* env, jclass type, const JavaArgs& args);

// The public static field `name` of `type`, which must hold a reference (a local reference).
jobject GetStaticObject(JNIEnv* env, jclass type, std::string_view name);

}  // namespace engine::java::reflection
