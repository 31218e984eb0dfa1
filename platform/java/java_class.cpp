/*
 * Wraps a Java class held by a global reference and reaches its static members and constructors.
 * The constructor resolves the name once; method calls then go to the reflection functions with a
 * null instance, which limits the choice to static methods. Operations that create Java objects
 * open a LocalFrame first and turn an object result into a JavaObject while that frame is still
 * open.
 */
#include "platform/java/java_class.h"

#include "platform/java/exceptions.h"
#include "platform/java/local_frame.h"
#include "platform/java/reflection.h"
#include "platform/java/text.h"
#include "platform/java/vm.h"

namespace engine::java {
namespace {

// PushLocalFrame guarantees room for at least this many local references; it is a minimum, not a
// count of what a call uses.
constexpr jint kFrameCapacity = 16;

}  // namespace

JavaClass::JavaClass(std::string_view binaryName) : name_(binaryName) {
    JNIEnv* env = CurrentEnv();
    class_ = JavaObject::FromLocal(env, FindClass(env, binaryName));
}

JavaObject JavaClass::GetStaticObject(std::string_view field) const {
    JNIEnv* env = CurrentEnv();
    LocalFrame frame(env, kFrameCapacity);
    auto type = static_cast<jclass>(class_.Get());
    return JavaObject::FromLocal(env, reflection::GetStaticObject(env, type, field));
}

int JavaClass::GetStaticInt(std::string_view field) const {
    JNIEnv* env = CurrentEnv();
    auto type = static_cast<jclass>(class_.Get());
    // JNI needs a terminated string, which a string_view does not promise.
    const std::string name(field);
    // The "I" signature accepts an int field and nothing else, so a long or Integer field fails
    // here with NoSuchFieldError.
    jfieldID id = env->GetStaticFieldID(type, name.c_str(), "I");
    // Checked before the read, since a failed lookup leaves the id null.
    ThrowIfPending(env);
    const jint value = env->GetStaticIntField(type, id);
    ThrowIfPending(env);
    return value;
}

void JavaClass::CallStatic(std::string_view method, const JavaArgs& args) const {
    JNIEnv* env = CurrentEnv();
    LocalFrame frame(env, kFrameCapacity);
    reflection::Invoke(env, static_cast<jclass>(class_.Get()), nullptr, method, args,
                       reflection::Wanted::Anything);
}

bool JavaClass::CallStaticBool(std::string_view method, const JavaArgs& args) const {
    JNIEnv* env = CurrentEnv();
    LocalFrame frame(env, kFrameCapacity);
    return reflection::Invoke(env, static_cast<jclass>(class_.Get()), nullptr, method, args,
                              reflection::Wanted::Boolean)
               .z == JNI_TRUE;
}

JavaObject JavaClass::CallStaticObject(std::string_view method, const JavaArgs& args) const {
    JNIEnv* env = CurrentEnv();
    LocalFrame frame(env, kFrameCapacity);
    const jvalue result = reflection::Invoke(env, static_cast<jclass>(class_.Get()), nullptr,
                                             method, args, reflection::Wanted::Object);
    return JavaObject::FromLocal(env, result.l);
}

JavaObject JavaClass::New(const JavaArgs& args) const {
    JNIEnv* env = CurrentEnv();
    LocalFrame frame(env, kFrameCapacity);
    return JavaObject::FromLocal(
        env, reflection::Construct(env, static_cast<jclass>(class_.Get()), args));
}

}  // namespace engine::java
