/*
 * Looks up a class and a static method id once, in the constructor, so that CallVoid only has to
 * fetch the thread's environment and make the JNI call.
 */
#include "platform/java/static_method.h"

#include "platform/java/exceptions.h"
#include "platform/java/vm.h"

namespace engine::java {

StaticMethod::StaticMethod(std::string_view className, const char* name, const char* signature) {
    JNIEnv* env = CurrentEnv();
    class_ = JavaObject::FromLocal(env, FindClass(env, className));
    id_ = env->GetStaticMethodID(static_cast<jclass>(class_.Get()), name, signature);
    ThrowIfPending(env);
}

void StaticMethod::CallVoid(std::initializer_list<jvalue> args) const {
    JNIEnv* env = CurrentEnv();
    // JNI gets no argument count and reads as many values as the signature has parameters, so the
    // list must match it in number and type.
    env->CallStaticVoidMethodA(static_cast<jclass>(class_.Get()), id_, args.begin());
    ThrowIfPending(env);
}

}  // namespace engine::java
