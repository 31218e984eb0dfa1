#pragma once

#include <jni.h>

namespace engine::java {

// Turns a pending Java exception into a JavaException carrying the throwable's toString(), and
// clears it on the Java side so the thread can go on calling into Java.
void ThrowIfPending(JNIEnv* env);

}  // namespace engine::java
