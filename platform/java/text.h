#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace engine::java {

// Java strings are UTF-16; the engine's are UTF-8. JNI's own "UTF" functions use a modified
// UTF-8 that differs for characters outside the BMP, so the engine's codec converts them, with
// malformed input replaced by U+FFFD rather than failing: a bad text from either side is shown,
// not lost.

// A new local reference; throws JavaException when Java cannot allocate it.
jstring NewJavaString(JNIEnv* env, std::string_view utf8);
// The empty string for a null reference.
std::string ToUtf8(JNIEnv* env, jstring text);

}  // namespace engine::java
