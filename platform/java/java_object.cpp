/*
 * Ties a C++ handle to a Java object through a JNI global reference and runs calls by name on it.
 * A call first rejects an empty handle, then opens a local frame, then passes the object's class
 * to reflection::Invoke. A result leaves the frame as a plain value or as a new global reference,
 * so no local reference outlives the call.
 */
#include "platform/java/java_object.h"

#include "platform/java/exceptions.h"
#include "platform/java/local_frame.h"
#include "platform/java/reflection.h"
#include "platform/java/text.h"
#include "platform/java/vm.h"

namespace engine::java {
namespace {

constexpr jint kFrameCapacity = 16;

jobject NewGlobal(jobject ref) {
    if (ref == nullptr) return nullptr;
    return CurrentEnv()->NewGlobalRef(ref);
}

// Checked before any JNI use, because GetObjectClass on null is undefined in JNI rather than a
// Java exception.
JNIEnv* EnvFor(jobject target, std::string_view method) {
    if (target == nullptr) {
        throw JavaException("java.lang.NullPointerException: cannot call " + std::string(method) +
                            " on null");
    }
    return CurrentEnv();
}

// Searches the object's runtime class, so methods a subclass adds are found too. The local
// references made here belong to the caller's frame.
jvalue InvokeOn(JNIEnv* env, jobject target, std::string_view method, const JavaArgs& args,
                reflection::Wanted wanted) {
    jclass type = env->GetObjectClass(target);
    return reflection::Invoke(env, type, target, method, args, wanted);
}

}  // namespace

JavaObject JavaObject::FromLocal(JNIEnv* env, jobject local) {
    JavaObject object;
    if (local != nullptr) {
        object.ref_ = env->NewGlobalRef(local);
        env->DeleteLocalRef(local);
    }
    return object;
}

JavaObject::JavaObject(const JavaObject& other) : ref_(NewGlobal(other.ref_)) {}

JavaObject& JavaObject::operator=(const JavaObject& other) {
    if (this != &other) {
        // Copied before the old reference is released, so a throw here would leave this handle
        // unchanged.
        jobject copy = NewGlobal(other.ref_);
        Reset();
        ref_ = copy;
    }
    return *this;
}

JavaObject::JavaObject(JavaObject&& other) noexcept : ref_(other.ref_) {
    // Emptied so that the two destructors do not delete the same reference.
    other.ref_ = nullptr;
}

JavaObject& JavaObject::operator=(JavaObject&& other) noexcept {
    if (this != &other) {
        Reset();
        ref_ = other.ref_;
        other.ref_ = nullptr;
    }
    return *this;
}

JavaObject::~JavaObject() {
    Reset();
}

void JavaObject::Reset() {
    // A handle can outlive the bridge only at process exit; then there is nothing to free.
    if (ref_ != nullptr && VmAvailable()) CurrentEnv()->DeleteGlobalRef(ref_);
    ref_ = nullptr;
}

void JavaObject::Call(std::string_view method, const JavaArgs& args) const {
    JNIEnv* env = EnvFor(ref_, method);
    LocalFrame frame(env, kFrameCapacity);
    InvokeOn(env, ref_, method, args, reflection::Wanted::Anything);
}

bool JavaObject::CallBool(std::string_view method, const JavaArgs& args) const {
    JNIEnv* env = EnvFor(ref_, method);
    LocalFrame frame(env, kFrameCapacity);
    return InvokeOn(env, ref_, method, args, reflection::Wanted::Boolean).z == JNI_TRUE;
}

JavaObject JavaObject::CallObject(std::string_view method, const JavaArgs& args) const {
    JNIEnv* env = EnvFor(ref_, method);
    LocalFrame frame(env, kFrameCapacity);
    // The global reference is made while the frame is still open; popping the frame first would
    // leave the result dangling.
    return FromLocal(env, InvokeOn(env, ref_, method, args, reflection::Wanted::Object).l);
}

std::string JavaObject::ToString() const {
    if (ref_ == nullptr) return "null";
    JNIEnv* env = CurrentEnv();
    LocalFrame frame(env, kFrameCapacity);
    jclass type = env->FindClass("java/lang/Object");
    ThrowIfPending(env);
    // Looked up on Object, yet CallObjectMethod dispatches virtually, so the object's own override
    // runs.
    jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    ThrowIfPending(env);
    auto text = static_cast<jstring>(env->CallObjectMethod(ref_, toString));
    ThrowIfPending(env);
    return ToUtf8(env, text);
}

}  // namespace engine::java
