#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace engine::java {

// Java strings are UTF-16; the engine's are UTF-8. JNI's own "UTF" functions use a modified
// UTF-8 that differs for characters outside the BMP, so the conversion is done here. Malformed
// input becomes U+FFFD instead of failing.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// A new local reference; throws JavaException when Java cannot allocate it.
jstring NewJavaString(JNIEnv* env, std::string_view utf8);
// The empty string for a null reference.
std::string ToUtf8(JNIEnv* env, jstring text);

}  // namespace engine::java
