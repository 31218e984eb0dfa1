/*
 * Gives Java its way into the engine: messages, log lines, pause and quit requests, and the
 * callbacks of proxies. RegisterEngineNatives ties these functions to the bridge class and must
 * run before Java calls one of them. Functions that take Java text convert it to UTF-8 inside
 * Shielded, since a C++ exception must not unwind through Java frames.
 */
#include "platform/java/natives.h"

#include <string>

#include "platform/application.h"
#include "platform/java/exceptions.h"
#include "platform/java/local_frame.h"
#include "platform/java/native_proxy.h"
#include "platform/java/shielded.h"
#include "platform/java/text.h"
#include "platform/java/vm.h"
#include "platform/log.h"
#include "platform/messages.h"
#include "platform/shown_text.h"

namespace engine::java {
namespace {

// A dotted name, as the engine's own FindClass is given here; JNI's env->FindClass takes slashes
// instead.
constexpr const char* kBridgeClass = "games.pipeball.engine.NativeBridge";

// Java may hand in null; the engine's texts cannot be null, so the call is refused on the Java
// side with an exception the caller sees.
bool RefuseNull(JNIEnv* env, jstring text, const char* what) {
    if (text != nullptr) return false;
    jclass npe = env->FindClass("java/lang/NullPointerException");
    // If the class lookup fails, its own exception is already pending, so the call is refused
    // either way.
    if (npe != nullptr) env->ThrowNew(npe, (std::string(what) + " must not be null").c_str());
    return true;
}

void JNICALL SendMessage(JNIEnv* env, jclass, jstring objectName, jstring methodName,
                         jstring text) {
    // The checks stop at the first null, so a second exception is not raised over a pending one.
    // The exception surfaces in Java once this function returns.
    if (RefuseNull(env, objectName, "objectName") || RefuseNull(env, methodName, "methodName") ||
        RefuseNull(env, text, "text")) {
        return;
    }
    Shielded(env, [&] {
        Messages::Post(ToUtf8(env, objectName), ToUtf8(env, methodName), ToUtf8(env, text));
    });
}

// The Java side's own log lines are outside text too: each stays one line of bounded length.
constexpr std::size_t kLoggedCharacters = 1000;

void JNICALL LogInfo(JNIEnv* env, jclass, jstring text) {
    Shielded(env, [&] { Log::Info(ShownText(ToUtf8(env, text), kLoggedCharacters)); });
}

void JNICALL LogError(JNIEnv* env, jclass, jstring text) {
    Shielded(env, [&] { Log::Error(ShownText(ToUtf8(env, text), kLoggedCharacters)); });
}

void JNICALL PostPause(JNIEnv*, jclass, jboolean paused) {
    Application::PostPause(paused == JNI_TRUE);
}

void JNICALL PostQuit(JNIEnv*, jclass) {
    Application::PostQuit();
}

void JNICALL InvokeCallback(JNIEnv* env, jclass, jint id, jstring method) {
    Shielded(env, [&] { InvokeNativeHandler(id, ToUtf8(env, method)); });
}

void JNICALL ReleaseCallback(JNIEnv*, jclass, jint id) {
    ReleaseNativeHandler(id);
}

}  // namespace

void RegisterEngineNatives(JNIEnv* env) {
    // Name and signature must match the Java declaration, and the casts hide a mismatch from the
    // compiler. For example, "(ILjava/lang/String;)V" takes an int and a String and returns void,
    // which is InvokeCallback's jint and jstring after the environment and class. The jclass
    // parameter means that the Java methods are static.
    static const JNINativeMethod methods[] = {
        {const_cast<char*>("sendMessage"),
         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&SendMessage)},
        {const_cast<char*>("logInfo"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&LogInfo)},
        {const_cast<char*>("logError"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&LogError)},
        {const_cast<char*>("postPause"), const_cast<char*>("(Z)V"),
         reinterpret_cast<void*>(&PostPause)},
        {const_cast<char*>("postQuit"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&PostQuit)},
        {const_cast<char*>("invokeCallback"), const_cast<char*>("(ILjava/lang/String;)V"),
         reinterpret_cast<void*>(&InvokeCallback)},
        {const_cast<char*>("releaseCallback"), const_cast<char*>("(I)V"),
         reinterpret_cast<void*>(&ReleaseCallback)},
    };
    LocalFrame frame(env, 4);
    jclass bridge = FindClass(env, kBridgeClass);
    env->RegisterNatives(bridge, methods, sizeof(methods) / sizeof(methods[0]));
    // RegisterNatives reports an unmatched method as a pending Java exception, which is turned
    // into a C++ one here.
    ThrowIfPending(env);
}

}  // namespace engine::java
