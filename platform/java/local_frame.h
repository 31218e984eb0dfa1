#pragma once

#include <jni.h>

#include "platform/java/exceptions.h"

namespace engine::java {

// Frees every local reference made inside its scope. The game's main thread never returns to
// Java, so without this each bridge call would leave its local references behind for good.
class LocalFrame {
  public:
    LocalFrame(JNIEnv* env, jint capacity) : env_(env) {
        if (env_->PushLocalFrame(capacity) != 0) ThrowIfPending(env_);
    }
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

  private:
    JNIEnv* env_;
};

}  // namespace engine::java
