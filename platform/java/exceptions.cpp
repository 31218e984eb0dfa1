#include "platform/java/exceptions.h"

#include "platform/java/text.h"
#include "platform/utf.h"

namespace engine::java {
namespace {

// The throwable's toString(); when even that fails, a plain description instead.
std::string Describe(JNIEnv* env, jthrowable throwable) {
    std::string text = "Java exception (its description could not be read)";
    jclass type = env->GetObjectClass(throwable);
    jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    if (toString != nullptr) {
        auto described = static_cast<jstring>(env->CallObjectMethod(throwable, toString));
        if (!env->ExceptionCheck() && described != nullptr) {
            const jsize length = env->GetStringLength(described);
            std::u16string utf16(static_cast<std::size_t>(length), u'\0');
            env->GetStringRegion(described, 0, length, reinterpret_cast<jchar*>(utf16.data()));
            if (!env->ExceptionCheck()) text = Utf16ToUtf8(utf16, BadText::Replace);
        }
        if (described != nullptr) env->DeleteLocalRef(described);
    }
    // Covers a failure in any step above, such as a toString() that throws, so the fallback text
    // is returned with nothing pending.
    env->ExceptionClear();
    env->DeleteLocalRef(type);
    return text;
}

}  // namespace

void ThrowIfPending(JNIEnv* env) {
    if (!env->ExceptionCheck()) return;
    jthrowable throwable = env->ExceptionOccurred();
    // Cleared before Describe, because most JNI calls are not allowed while an exception is
    // pending; the reference taken above keeps the throwable alive.
    env->ExceptionClear();
    const std::string text = Describe(env, throwable);
    env->DeleteLocalRef(throwable);
    throw JavaException(text);
}

}  // namespace engine::java
