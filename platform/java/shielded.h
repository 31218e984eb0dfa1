#pragma once

#include <jni.h>

#include <exception>

namespace engine::java {

// Runs the body of a native method. A C++ exception must not unwind through Java frames: it is
// handed to the Java caller as a RuntimeException carrying its text instead.
template <typename F>
void Shielded(JNIEnv* env, F&& body) {
    try {
        body();
    } catch (const std::exception& failure) {
        jclass runtime = env->FindClass("java/lang/RuntimeException");
        if (runtime != nullptr) env->ThrowNew(runtime, failure.what());
    }
}

}  // namespace engine::java
