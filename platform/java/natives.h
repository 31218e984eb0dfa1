#pragma once

#include <jni.h>

namespace engine::java {

// Binds the native methods of games.pipeball.engine.NativeBridge, the Java side's way into the
// engine. Explicit registration works for an embedded VM (where the VM cannot look symbols up in
// the executable) and on Android alike.
void RegisterEngineNatives(JNIEnv* env);

}  // namespace engine::java
